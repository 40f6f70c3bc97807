/*
 * Keeps four lists of strings for each position's csv and converts them to form text and back. A
 * row number refers to the same check in each list; checkList sets the number of rows, and a
 * lookup past the end of another list gives an empty string. kMaps joins each stored key to its
 * member, so resetting, forgetting, reading and recording treat the four alike.
 */
#include "create/sakui/CheckListCache.h"

#include <array>

#include "util/Text.h"

namespace solvane {
namespace {

using Lists = CheckListCache::Lists;

// The keys are part of the stored form: after renaming one, read() would skip the list saved under
// the old key.
constexpr std::array<std::pair<std::string_view, Lists CheckListCache::*>, 4> kMaps{{
    {"checkList", &CheckListCache::checkList},
    {"checkResponseList", &CheckListCache::checkResponseList},
    {"checkStringList", &CheckListCache::checkStringList},
    {"checkResultResponseList", &CheckListCache::checkResultResponseList},
}};

/// Follows every entry of a stored list. No entry holds one, because entries are percent-encoded.
constexpr std::string_view kEntryEnd = "@";

std::string entryOf(const Lists& lists, const std::string& csv, std::size_t row) {
  const auto found = lists.find(csv);
  return found != lists.end() && row < found->second.size() ? found->second[row] : "";
}

std::string encode(const Lists& lists) {
  FormVars form;
  for (const auto& [csv, entries] : lists) {
    std::string text;
    for (const std::string& entry : entries) text.append(percentEncode(entry)).append(kEntryEnd);
    form.set(csv, text);
  }
  return form.encode();
}

Lists decode(const FormVars& form) {
  Lists lists;
  for (const auto& [csv, text] : form) {
    std::vector<std::string>& entries = lists[csv] = split(text, kEntryEnd);
    // Since the mark follows the last entry too, "a@b@" splits into "a", "b" and an empty piece,
    // which is removed here.
    entries.pop_back();
    // Decoding must wait until after the split, because a decoded entry may itself contain the
    // mark.
    for (std::string& entry : entries) entry = percentDecode(entry);
  }
  return lists;
}

}  // namespace

std::size_t CheckListCache::rowCount(const std::string& csv) const {
  return checkList.contains(csv) ? checkList.at(csv).size() : 0;
}

std::string CheckListCache::name(const std::string& csv, std::size_t row) const {
  return entryOf(checkStringList, csv, row);
}

std::string CheckListCache::result(const std::string& csv, std::size_t row) const {
  return entryOf(checkResultResponseList, csv, row);
}

// An empty result counts as missing, while a csv without rows lacks nothing.
bool CheckListCache::lacksResult(const std::string& csv) const {
  for (std::size_t row = 0; row < rowCount(csv); ++row) {
    if (result(csv, row).empty()) return true;
  }
  return false;
}

// Leaves an empty list under the csv, creating it if need be, whereas forget() removes the key
// itself.
void CheckListCache::reset(const std::string& csv) {
  for (const auto& [key, map] : kMaps) (this->*map)[csv].clear();
}

void CheckListCache::forget(const std::string& csv) {
  for (const auto& [key, map] : kMaps) (this->*map).erase(csv);
}

void CheckListCache::setResult(const std::string& csv, std::size_t row, std::string text) {
  std::vector<std::string>& results = checkResultResponseList[csv];
  // Results may arrive in any order. Setting row 2 of an empty list also creates rows 0 and 1 as
  // empty strings, which still read as missing.
  if (results.size() <= row) results.resize(row + 1);
  results[row] = std::move(text);
}

void CheckListCache::read(const FormVars& record) {
  for (const auto& [key, map] : kMaps) {
    // A list whose key is absent or whose text does not parse keeps its present content, and the
    // remaining lists are still read.
    if (!record.has(key)) continue;
    if (const auto form = FormVars::parse(record.get(key))) this->*map = decode(*form);
  }
}

FormVars CheckListCache::record() const {
  FormVars form;
  for (const auto& [key, map] : kMaps) form.set(key, encode(this->*map));
  return form;
}

}  // namespace solvane
