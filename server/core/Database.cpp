/*
 * Runs SQL on one SQLite connection and returns whole results as plain values. The templates in
 * the header end in `execute`, which fetches a cached statement or prepares it, binds the cells,
 * steps through the rows and copies them out. `begin` notes the connection's change counter, and
 * `changed` compares with that.
 */
#include "core/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <map>

#include "core/Time.h"
#include "util/Text.h"

namespace solvane::server {
namespace {

void returnText(sqlite3_context* context, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, which may be a temporary that is gone once the
  // function returns.
  sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void sqlEncoded(sqlite3_context* context, int, sqlite3_value** values) {
  // The text is fetched before its byte count, since the conversion to UTF-8 can change the
  // length. An SQL NULL gives a null pointer here and becomes the empty text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
  returnText(context, text ? percentEncode(std::string_view(text, sqlite3_value_bytes(values[0]))) : "");
}

void sqlDateText(sqlite3_context* context, int, sqlite3_value** values) {
  returnText(context, dateText(sqlite3_value_int64(values[0])));
}

/// Leaves a statement ready for its next use, however this one ends.
struct ResetOnExit {
  // Resetting after a failed step reports that failure again, so this must not throw from a
  // destructor.
  ~ResetOnExit() { statement.tryReset(); }
  SQLite::Statement& statement;
};

}  // namespace

struct Database::Connection {
  Connection(const std::filesystem::path& file, std::chrono::milliseconds busyWait)
      : sqlite(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, static_cast<int>(busyWait.count())) {}

  SQLite::Statement& prepared(std::string_view sql) {
    auto found = statements.find(sql);
    if (found == statements.end()) found = statements.try_emplace(std::string(sql), sqlite, std::string(sql)).first;
    return found->second;
  }

  // Declared before the statements and so destroyed after them, which finalizes them while the
  // connection is still open.
  SQLite::Database sqlite;
  std::map<std::string, SQLite::Statement, std::less<>> statements;
  int changesAtBegin = 0;
};

Database::Database(const std::filesystem::path& file, std::chrono::milliseconds busyWait)
    : connection_(std::make_unique<Connection>(file, busyWait)) {
  // SQLite forgets the foreign key setting with each connection, so it is set on every open. A
  // negative cache size counts KiB: 32768 of them are 32 MiB.
  script(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
      "PRAGMA temp_store = MEMORY; PRAGMA cache_size = -32768");
  connection_->sqlite.createFunction("encoded", 1, true, nullptr, sqlEncoded);
  connection_->sqlite.createFunction("date_text", 1, false, nullptr, sqlDateText);
}

Database::~Database() = default;

void Database::script(const std::string& sql) { connection_->sqlite.exec(sql); }

void Database::begin() {
  // Takes the write lock at once, so that waiting for another writer happens here and not halfway
  // through, at the first write.
  run("BEGIN IMMEDIATE");
  connection_->changesAtBegin = connection_->sqlite.getTotalChanges();
}

void Database::commit() { run("COMMIT"); }

void Database::rollBack() noexcept {
  // SQLite ends a transaction by itself after some errors, and a ROLLBACK would then fail.
  // Autocommit is off only inside a transaction.
  if (!sqlite3_get_autocommit(connection_->sqlite.getHandle())) connection_->sqlite.tryExec("ROLLBACK");
}

bool Database::changed() const { return connection_->sqlite.getTotalChanges() != connection_->changesAtBegin; }

std::string Database::textOf(const Cell& cell) {
  if (const auto* number = std::get_if<std::int64_t>(&cell)) return std::to_string(*number);
  const auto* text = std::get_if<std::string>(&cell);
  return text ? *text : "";
}

std::int64_t Database::numberOf(const Cell& cell) {
  return std::holds_alternative<std::monostate>(cell) ? 0 : std::get<std::int64_t>(cell);
}

std::vector<FormVars> Database::toForms(const Result& result) {
  std::vector<FormVars> forms;
  for (const Row& row : result.rows) {
    FormVars& form = forms.emplace_back();
    for (std::size_t column = 0; column < row.size(); ++column) form.set(result.columns[column], textOf(row[column]));
  }
  return forms;
}

Database::Result Database::execute(std::string_view sql, std::initializer_list<Cell> parameters) {
  SQLite::Statement& statement = connection_->prepared(sql);
  const ResetOnExit reset{statement};
  // A reset keeps the old bindings. An empty cell binds nothing below, so it is NULL only because
  // of this.
  statement.clearBindings();
  int index = 0;
  for (const Cell& parameter : parameters) {
    ++index;
    if (const auto* number = std::get_if<std::int64_t>(&parameter)) statement.bind(index, *number);
    if (const auto* text = std::get_if<std::string>(&parameter)) statement.bind(index, *text);
  }

  Result result;
  const int width = statement.getColumnCount();
  for (int column = 0; column < width; ++column) result.columns.emplace_back(statement.getColumnName(column));
  while (statement.executeStep()) {
    Row& row = result.rows.emplace_back(width);
    for (int column = 0; column < width; ++column) {
      const SQLite::Column value = statement.getColumn(column);
      if (value.isInteger()) {
        row[column] = cell(value.getInt64());
      } else if (!value.isNull()) {
        row[column] = value.getString();
      }
    }
  }
  // Both values belong to the connection, not to this statement: after a SELECT they still tell of
  // an earlier write.
  result.changes = connection_->sqlite.getChanges();
  result.insertedId = connection_->sqlite.getLastInsertRowid();
  return result;
}

}  // namespace solvane::server
