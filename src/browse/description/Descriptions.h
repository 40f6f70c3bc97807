#pragma once

#include <string>

namespace solvane {

/// The two descriptions of a work and the marks that players give them, as the work's detail reply tells them.
struct Descriptions {
  std::string descriptionAuthor;
  std::string descriptionAdmin;
  int goodCount = 0;
  int requestCount = 0;
  /// The user is the work's author.
  bool authorFlg = false;
  /// The user has given the mark.
  bool goodFlg = false;
  bool requestFlg = false;
};

}  // namespace solvane
