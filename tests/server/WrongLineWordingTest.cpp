#include <map>
#include <string>
#include <vector>

#include "core/Schema.h"
#include "features/Features.h"
#include "features/works/Catalog.h"
#include "server/Expect.h"
#include "solver/Judge.h"
#include "solver/Problems.h"
#include "support/Releases.h"
#include "util/Text.h"

namespace solvane::server {
namespace {

using Contents = std::map<std::string, std::vector<FormVars>>;

/// Every row of every table, and the schema, but not which migrations the database has had.
Contents contents(Database& db) {
  Contents tables{{"sqlite_schema", db.forms("SELECT * FROM sqlite_schema ORDER BY name")}};
  for (const std::string& table :
       db.all<std::string>("SELECT name FROM sqlite_schema WHERE type = 'table' AND name <> 'schema_versions'")) {
    tables[table] = db.forms("SELECT * FROM " + table);
  }
  return tables;
}

/// The work as the judge explains it now, and as the first release explained it.
struct Wordings {
  Work now;
  Work old;
};

Wordings wordingsOf(std::string_view pieces, std::string title) {
  Wordings work{judge(problem(pieces)).work, {}};
  work.now.title = std::move(title);
  work.old = work.now;
  for (WrongLine& line : work.old.wrongLines) {
    // It called a king that takes a piece an escape, and a blocker that moves a dropped one.
    line.explanation = replaceAll(line.explanation, "と飛車を取られて", "と逃げられて");
    line.explanation = replaceAll(line.explanation, "と移動合をされて", "と合駒をされて");
  }
  return work;
}

TEST(WrongLineWording, AnOlderDatabaseHasItsExplanationsReworded) {
  Wordings starter = wordingsOf("p32 R11 R14 k22", "二枚飛車");
  Wordings creation = wordingsOf("p31 +P12 L44 g33 B* k32", "移動合");
  ASSERT_NE(starter.old, starter.now);
  ASSERT_NE(creation.old, creation.now);
  // An arrow that draws no reply leaves nothing to reword by.
  for (Work* work : {&starter.now, &starter.old}) {
    WrongLine& line = work->wrongLines.front();
    line.arrows = "99990";
    line.explanation = "古い説明です。";
  }

  Database db(":memory:");
  Server::Options options;
  options.starterWorks = {{starter.old}};
  Installation installation{db, TestServer::kStart, options};
  migrate(installation, firstRelease());
  const Id player = db.insert("INSERT INTO users (name) VALUES ('作者')");
  publishWork(db, player, creation.old, TestServer::kStart);

  Contents expected = contents(db);
  std::vector<FormVars>& lines = expected.at("wrong_lines");
  std::size_t row = 0;
  for (const Work* work : {&starter.now, &creation.now}) {
    for (const WrongLine& line : work->wrongLines) lines.at(row++).set("explanation", line.explanation);
  }
  ASSERT_EQ(row, lines.size());

  migrate(installation, allFeatures());
  const Contents after = contents(db);
  ASSERT_EQ(after.size(), expected.size());
  for (const auto& [table, rows] : expected) EXPECT_EQ(after.at(table), rows) << table;
}

}  // namespace
}  // namespace solvane::server
