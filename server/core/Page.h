#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/Database.h"

namespace solvane::server {

/// One page of a list, and the length of the whole list.
struct Page {
  /// Page `number` (from 1) of what a SELECT gives. The statement ends with its ORDER BY, if it has one.
  static Page select(Database& db, int number, int size, const std::string& sql, const auto&... args) {
    // Without the order, SQLite counts the rows and never works out their columns.
    const std::string unordered = sql.substr(0, sql.rfind("ORDER BY"));
    return {.rows = rowsOf(db, number, size, sql, args...),
            .total = db.count("SELECT count(*) FROM (" + unordered + ")", args...),
            .size = size};
  }

  /// The rows alone, for a list whose length is known in a cheaper way.
  static std::vector<FormVars> rowsOf(Database& db, int number, int size, const std::string& sql, const auto&... args) {
    return db.forms(sql + " LIMIT ? OFFSET ?", args..., size, std::int64_t{number - 1} * size);
  }

  /// The rows under numbered keys ("id1", "name1", "id2", ...), with the length of the list under `totalKey`.
  FormVars withTotal(std::string_view totalKey) const { return numbered({{totalKey, total}}); }
  /// The rows under numbered keys, with "maxpage". An empty list has one page.
  FormVars withMaxPage() const { return numbered({{"maxpage", std::max(1, (total + size - 1) / size)}}); }

  std::vector<FormVars> rows;
  int total = 0;
  int size = 1;

 private:
  FormVars numbered(FormVars reply) const {
    int number = 0;
    for (const FormVars& row : rows) reply.setRow(++number, row);
    return reply;
  }
};

}  // namespace solvane::server
