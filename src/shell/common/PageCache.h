#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "util/FormVars.h"

namespace solvane {

/// The pages of a list that have been fetched. A page is present once it is filed, even if it holds no rows.
template <class Row>
class PageCache {
 public:
  bool has(int page) const { return pages_.contains(page); }
  bool empty() const { return pages_.empty(); }
  void file(int page, std::vector<Row> rows) { pages_[page] = std::move(rows); }
  void clear() { pages_.clear(); }

  /// Row `number` of a page, counted from 1; null if it is not held.
  Row* row(int page, int number) {
    const auto found = pages_.find(page);
    const bool held = found != pages_.end() && number >= 1 && number <= std::ssize(found->second);
    return held ? &found->second[number - 1] : nullptr;
  }

  /// The first row of any page that the test accepts, or null.
  Row* find(const auto& test) {
    for (auto& [page, rows] : pages_) {
      for (Row& held : rows) {
        if (test(held)) return &held;
      }
    }
    return nullptr;
  }

 private:
  std::map<int, std::vector<Row>> pages_;
};

/// The numbered rows of a reply, each made by `read`: from number `first` on, at most `most` of them, and up to the
/// first one that lacks `key`.
template <class Read>
auto readRows(const FormVars& reply, std::string_view key, int first, int most, Read read) {
  std::vector<decltype(read(reply))> rows;
  for (int number = first; number < first + most; ++number) {
    const FormVars row = reply.row(number);
    if (!row.has(key)) break;
    rows.push_back(read(row));
  }
  return rows;
}

}  // namespace solvane
