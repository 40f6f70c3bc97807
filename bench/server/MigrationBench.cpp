// The server's first start on a new database, and the migration that writes anew the explanations of the starter
// works in a database of the first release. The target for both: well under a second.

#include <benchmark/benchmark.h>

#include "core/Database.h"
#include "core/Schema.h"
#include "features/Features.h"
#include "support/Releases.h"
#include "support/TestServer.h"

namespace solvane::server {
namespace {

void migrateInOneTransaction(Database& db, const std::vector<Feature>& features) {
  const Server::Options options;
  Installation installation{db, TestServer::kStart, options};
  db.begin();
  migrate(installation, features);
  db.commit();
}

void NewDatabase(benchmark::State& state) {
  const std::vector<Feature> features = allFeatures();
  for (auto _ : state) {
    Database db(":memory:");
    migrateInOneTransaction(db, features);
  }
}

/// With the explanation of every refuted check out of date, so that each is written. A forbidden pawn drop keeps its
/// words, which tell no reply.
void RewordStarterWorks(benchmark::State& state) {
  const std::vector<Feature> released = firstRelease();
  const std::vector<Feature> features = allFeatures();
  for (auto _ : state) {
    state.PauseTiming();
    Database db(":memory:");
    migrateInOneTransaction(db, released);
    db.run("UPDATE wrong_lines SET explanation = '' WHERE arrows <> '0'");
    state.ResumeTiming();
    migrateInOneTransaction(db, features);
    if (db.exists("SELECT 1 FROM wrong_lines WHERE explanation = ''")) {
      return state.SkipWithError("a line kept no words");
    }
  }
}

BENCHMARK(NewDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(RewordStarterWorks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace solvane::server
