#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the app works out for the check list by itself. The attacker is to move in every `csv` given here.

namespace solvane {

/// One move for each row of the list.
std::vector<std::string> checksOf(std::string_view csv);

/// The defender's legal replies to one check, in the form of the extra-solution request.
struct CheckReplies {
  std::string checkCsv;  ///< after the check
  std::string xyxyns;    ///< each reply, followed by "@"; empty when the check mates
  std::string csvs;      ///< the position after each reply, followed by "@"
};

CheckReplies getResponseCsvs(std::string_view csv, std::string_view check);

}  // namespace solvane
