#pragma once

#include <map>
#include <string>
#include <vector>

#include "util/FormVars.h"

namespace solvane {

/// The checking moves of every position that has been listed, with their names and their paid results.
struct CheckListCache {
  /// By position string, then by row. A missing name or result is empty.
  using Lists = std::map<std::string, std::vector<std::string>>;

  Lists checkList;
  /// Part of the stored record, but never filled.
  Lists checkResponseList;
  Lists checkStringList;
  Lists checkResultResponseList;

  bool isListed(const std::string& csv) const { return checkStringList.contains(csv); }
  std::size_t rowCount(const std::string& csv) const;
  std::string name(const std::string& csv, std::size_t row) const;
  std::string result(const std::string& csv, std::size_t row) const;
  bool lacksResult(const std::string& csv) const;

  /// Lists the position, with no rows.
  void reset(const std::string& csv);
  void forget(const std::string& csv);
  void setResult(const std::string& csv, std::size_t row, std::string text);

  /// Takes each of the four maps that the record has.
  void read(const FormVars& record);
  FormVars record() const;
};

}  // namespace solvane
