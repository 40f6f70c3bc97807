/*
 * Gathers what a login reply tells about the sender, and lends the home screen two of its queries:
 * the count of published works and the news line. `userRecord` reads the user first, then merges
 * the class, the news and the counts from `answers` into one form. Nothing here writes to the
 * database.
 */
#include "features/home/Profile.h"

#include <algorithm>

#include "core/Rules.h"
#include "features/accounts/User.h"

namespace solvane::server {
namespace {

/// The highest colosseum class that the level opens.
std::string_view categoryOf(int level) {
  // One name more than there are class levels, as index 0 is for a level that opens none.
  static constexpr std::array<std::string_view, rules::kClassLevels.size() + 1> kNames{"-", "Easy", "Normal", "Hard",
                                                                                       "Lunatic"};
  // The number of thresholds reached is the index, whatever their order: two reached give
  // "Normal".
  return kNames[std::ranges::count_if(rules::kClassLevels, [level](int opensAt) { return level >= opensAt; })];
}

/// Answers, and the victories and prizes among them. Time ranks move as others solve, so they are counted afresh.
FormVars achievements(Database& db, Id userId) {
  // The inner LIMIT stops the count just past the prizes: with ?2 at 3, a fiftieth place comes out
  // as rank 4 and falls into neither time filter. An answer without seconds has a NULL time rank,
  // so it counts in `ac` but in no time figure.
  return db.form(R"sql(
      WITH ranks AS MATERIALIZED (
        SELECT clear_rank, iif(seconds IS NULL, NULL, (
          SELECT 1 + count(*) FROM (
            SELECT 1 FROM answers WHERE work_id = mine.work_id AND seconds < mine.seconds LIMIT ?2))) AS time_rank
        FROM answers AS mine WHERE user_id = ?1)
      SELECT count(*) AS ac,
             count(*) FILTER (WHERE clear_rank = 1) AS crv,
             count(*) FILTER (WHERE clear_rank BETWEEN 2 AND ?2) AS crp,
             count(*) FILTER (WHERE time_rank = 1) AS trv,
             count(*) FILTER (WHERE time_rank BETWEEN 2 AND ?2) AS trp
      FROM ranks)sql",
                 userId, rules::kLastPrizeRank);
}

}  // namespace

FormVars userRecord(Request& request) {
  const User user = userOf(request);
  const int published = publishedCount(request.db, user.id);
  FormVars record{{"ex", user.experience},
                  {"lv", user.level},
                  {"mc", published},
                  {"atc", published > 0 ? user.id : 0},
                  {"tc", user.coins}};
  record.setText("name", user.name);
  record.setText("ct", categoryOf(user.level));
  record.setText("last", newsLine(request.db));
  record.merge(achievements(request.db, user.id));
  return record;
}

int publishedCount(Database& db, Id authorId) {
  return db.count("SELECT count(*) FROM works WHERE author_id = ?", authorId);
}

std::string newsLine(Database& db) {
  const auto latest = db.first<std::string, Id>(
      "SELECT name, work_id FROM answers JOIN users ON users.id = user_id ORDER BY answers.id DESC LIMIT 1");
  // Until someone has solved a work there is no row to name, so a greeting stands in.
  if (!latest) return "Solvaneへようこそ。まずは「おすすめの一題」からどうぞ。";
  const auto& [name, workId] = *latest;
  return name + "さんが作品No." + std::to_string(workId) + "を解きました";
}

}  // namespace solvane::server
