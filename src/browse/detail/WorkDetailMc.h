#pragma once

#include "shell/common/Screen.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class WorkDetailMc : public Screen {
 public:
  using Screen::Screen;

  int workId = -1;
  int authorCode = 0;
  std::string descriptionAuthor;
  int goodCount = 0;
  int requestCount = 0;
  bool authorFlg = false;
  bool goodFlg = false;
  bool requestFlg = false;
  bool dbAuthorFlg = false;
  bool dbWorkFlg = false;
  FormVars tagData;
  void displayWithTitle(int, const std::string&, int) {}
  void unDisplay() {}
};

}  // namespace solvane
