#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "util/FormVars.h"

namespace solvane::server {

using Id = std::int64_t;

/// One SQLite connection. Values reach a statement only as bound parameters, results are read to the end before a
/// call returns, and failures are exceptions. Not for two threads at once.
///
/// Statements can call `encoded(text)`, the inner percent-encoding of reply texts, and `date_text(time)`.
class Database {
 public:
  /// How long a statement waits for another program that holds the database, such as a second server that was
  /// started on the same folder, before it fails.
  static constexpr std::chrono::milliseconds kBusyWait{5000};

  explicit Database(const std::filesystem::path& file, std::chrono::milliseconds busyWait = kBusyWait);
  ~Database();

  /// Runs several statements that take no parameters.
  void script(const std::string& sql);

  /// Returns the number of rows changed.
  int run(std::string_view sql, const auto&... args) { return execute(sql, {cell(args)...}).changes; }

  /// Returns the id of the new row.
  Id insert(std::string_view sql, const auto&... args) { return execute(sql, {cell(args)...}).insertedId; }

  /// One value a row for one type, otherwise a tuple. NULL reads as 0 or as the empty text.
  template <class... Columns>
  auto all(std::string_view sql, const auto&... args) {
    std::vector<decltype(typed<Columns...>({}))> rows;
    for (const Row& row : execute(sql, {cell(args)...}).rows) rows.push_back(typed<Columns...>(row));
    return rows;
  }

  template <class... Columns>
  auto first(std::string_view sql, const auto&... args) {
    auto rows = all<Columns...>(sql, args...);
    return rows.empty() ? std::nullopt : std::make_optional(std::move(rows.front()));
  }

  /// The number that the statement selects; 0 when there is none.
  int count(std::string_view sql, const auto&... args) { return first<int>(sql, args...).value_or(0); }

  bool exists(std::string_view sql, const auto&... args) { return !execute(sql, {cell(args)...}).rows.empty(); }

  /// Each row as reply variables, named as its columns are.
  std::vector<FormVars> forms(std::string_view sql, const auto&... args) {
    return toForms(execute(sql, {cell(args)...}));
  }

  /// The first of `forms`; empty when there is none.
  FormVars form(std::string_view sql, const auto&... args) {
    std::vector<FormVars> rows = forms(sql, args...);
    return rows.empty() ? FormVars() : std::move(rows.front());
  }

  void begin();
  void commit();
  /// Does nothing outside a transaction.
  void rollBack() noexcept;
  /// Whether a row was changed since `begin`.
  bool changed() const;

 private:
  using Cell = std::variant<std::monostate, std::int64_t, std::string>;
  using Row = std::vector<Cell>;

  struct Result {
    std::vector<std::string> columns;
    std::vector<Row> rows;
    int changes = 0;
    Id insertedId = 0;
  };

  static Cell cell(std::string_view text) { return std::string(text); }
  static Cell cell(std::integral auto number) { return static_cast<std::int64_t>(number); }
  template <class Enum>
  requires std::is_enum_v<Enum>
  static Cell cell(Enum value) { return static_cast<std::int64_t>(value); }
  template <class Value>
  static Cell cell(const std::optional<Value>& value) {
    return value ? cell(*value) : Cell();
  }

  static std::string textOf(const Cell& cell);
  static std::int64_t numberOf(const Cell& cell);

  template <class Column>
  static Column read(const Cell& cell) {
    if constexpr (std::is_same_v<Column, std::string>) {
      return textOf(cell);
    } else {
      return static_cast<Column>(numberOf(cell));
    }
  }

  template <class... Columns>
  static auto typed(const Row& row) {
    if constexpr (sizeof...(Columns) == 1) {
      return read<Columns...>(row.at(0));
    } else {
      return [&row]<std::size_t... Index>(std::index_sequence<Index...>) {
        return std::tuple(read<Columns>(row.at(Index))...);
      }
      (std::index_sequence_for<Columns...>());
    }
  }

  static std::vector<FormVars> toForms(const Result& result);
  Result execute(std::string_view sql, std::initializer_list<Cell> parameters);

  struct Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace solvane::server
