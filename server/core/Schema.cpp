/*
 * Brings the tables of each feature up to date, by running the migrations that the database has
 * not had yet and then storing their new count.
 */
#include "core/Schema.h"

#include <span>
#include <stdexcept>

namespace solvane::server {

void migrate(Installation& installation, const std::vector<Feature>& features) {
  Database& db = installation.db;
  db.script("CREATE TABLE IF NOT EXISTS schema_versions (feature TEXT PRIMARY KEY, version INTEGER NOT NULL) STRICT");

  for (const Feature& feature : features) {
    // A feature without a row counts as version 0, so all its migrations run.
    const std::size_t version = db.count("SELECT version FROM schema_versions WHERE feature = ?", feature.name);
    if (version > feature.migrations.size()) throw std::runtime_error("it was written by a newer version");
    if (version == feature.migrations.size()) continue;

    // With 2 of 5 migrations done, this runs the third to the fifth, in order.
    for (const Migration& migration : std::span(feature.migrations).subspan(version)) {
      if (const auto* sql = std::get_if<const char*>(&migration)) {
        db.script(*sql);
      } else {
        std::get<void (*)(Installation&)>(migration)(installation);
      }
    }
    db.run("REPLACE INTO schema_versions VALUES (?, ?)", feature.name, feature.migrations.size());
  }
}

}  // namespace solvane::server
