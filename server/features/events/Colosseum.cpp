// The colosseum: each month, who solved the works of a class fastest on average.

#include "core/Feature.h"
#include "core/Page.h"
#include "core/Rules.h"
#include "features/accounts/User.h"

namespace solvane::server {
namespace {

// Ranks players by their average solving time per class and month. A trigger on answers keeps the
// totals: it picks the highest class whose lowest_level the work reaches, and skips answers
// without seconds. The handlers only read battle_results, where a row counts once second is
// filled. The trigger's update still sees the old row, hence works + 1: with least_works at 3, two
// works of 50 seconds in total and a new one of 31 give 81 / 3 = 27.
constexpr const char* kTables = R"sql(
  CREATE TABLE battle_classes (
    category INTEGER PRIMARY KEY,
    lowest_level INTEGER NOT NULL,  -- of its works, which reach up to the next class
    least_works INTEGER NOT NULL
  ) STRICT;

  CREATE TABLE battle_results (
    category INTEGER NOT NULL REFERENCES battle_classes,
    month TEXT NOT NULL,  -- on the player's own calendar, as in "202604"
    user_id INTEGER NOT NULL REFERENCES users,
    works INTEGER NOT NULL DEFAULT 0,
    total_seconds INTEGER NOT NULL DEFAULT 0,
    second INTEGER,  -- the average; none until there are enough works
    last_answer INTEGER,  -- of equal results, the one reached first leads
    PRIMARY KEY (category, month, user_id)
  ) STRICT, WITHOUT ROWID;
  CREATE INDEX battle_results_of_month ON battle_results (category, month, second, last_answer) WHERE second IS NOT NULL;
  CREATE INDEX battle_results_of_class ON battle_results (category, second, last_answer) WHERE second IS NOT NULL;

  CREATE TRIGGER count_battle_answer AFTER INSERT ON answers WHEN new.seconds IS NOT NULL BEGIN
    INSERT INTO battle_results (category, month, user_id, works, total_seconds)
      SELECT max(category), strftime('%Y%m', new.solved_at, 'unixepoch', 'localtime'), new.user_id, 1, new.seconds
      FROM battle_classes WHERE lowest_level <= new.level
    ON CONFLICT DO UPDATE SET
      works = works + 1, total_seconds = total_seconds + new.seconds, last_answer = new.id,
      second = (SELECT round(1.0 * (total_seconds + new.seconds) / (works + 1)) FROM battle_classes
                WHERE category = battle_results.category AND works + 1 >= least_works);
  END;
)sql";

// The trigger's insert branch leaves second empty, so with a minimum of 1 a player with a single
// answer would be missing from the ranking.
static_assert(rules::kColosseumWorks > 1, "the trigger gives a month's first answer no average");

/// The first class also holds the works below its gate.
void openClasses(Installation& installation) {
  for (std::size_t index = 0; index < rules::kClassLevels.size(); ++index) {
    // Category n stands for kClassLevels[n - 1]. The trigger reads these stored rows while
    // askedClass reads the constants, so the two must agree.
    installation.db.run("INSERT INTO battle_classes VALUES (?, ?, ?)", index + 1,
                        index == 0 ? 1 : rules::kClassLevels[index], rules::kColosseumWorks);
  }
}

/// What the app's challenge panel says about a month.
enum ChallengeCode { kNoResultYet = 1, kRanked = 3, kOver = 4 };

// Must have the form of the trigger's months, because they are compared as text: "202512" <
// "202601" holds only with the year first and fixed widths.
std::string currentMonth(const Request& request) { return timeText(request.now, "%Y%m"); }

/// Six digits, or nothing for the current month.
std::string askedMonth(const Request& request) {
  if (request.form.get("battle_date").empty()) return currentMonth(request);
  // The bounds are 100001 and 999912, which keeps the text at six digits. They still admit 202613,
  // so the last two digits are checked on their own.
  const int month = request.number("battle_date", 1000'01, 9999'12);
  require(month % 100 >= 1 && month % 100 <= 12);
  return std::to_string(month);
}

int askedClass(const Request& request) {
  const int category = request.number("category", 1, rules::kClassLevels.size());
  // Compares the player's level with the real gate, even for the first class, whose stored
  // lowest_level is 1. The range check above keeps the index valid.
  require(userOf(request).level >= rules::kClassLevels[category - 1], Refusal::NotAllowed);
  return category;
}

/// The results of the class that is a statement's first parameter.
const std::string kResults = " FROM battle_results WHERE category = ?1 AND second IS NOT NULL";
const std::string kName = "(SELECT encoded(name) FROM users WHERE id = user_id)";

/// Equal averages share a place.
int rankOf(Database& db, int category, const std::string& month, int second) {
  // Counts only strictly smaller averages: 20, 25, 25 and 31 seconds get the places 1, 2, 2 and 4.
  return 1 + db.count("SELECT count(*)" + kResults + " AND month = ?2 AND second < ?3", category, month, second);
}

FormVars winners(Database& db, int category, const std::string& month) {
  const std::string first = " ORDER BY second, last_answer LIMIT 1";
  // Without a month in the condition, this is the best average that any single month of the class
  // has seen.
  FormVars both =
      db.form("SELECT " + kName + " AS totalWinnerName, second AS totalWinnerSecond" + kResults + first, category);
  both.merge(db.form(
      "SELECT " + kName + " AS monthlyWinnerName, second AS monthlyWinnerSecond" + kResults + " AND month = ?2" + first,
      category, month));
  return both;
}

/// Paging passes over months without a result, but always leads back to the current one.
FormVars neighbours(Request& request, int category, const std::string& month) {
  FormVars both;
  // The way forward when no later month has a result, where the query below finds no row. For the
  // current month it sets nothing.
  if (month < currentMonth(request)) both.set("nextBattleDate", currentMonth(request));
  both.merge(request.db.form("SELECT month AS nextBattleDate" + kResults + " AND month > ?2 ORDER BY month LIMIT 1",
                             category, month));
  both.merge(request.db.form(
      "SELECT month AS backBattleDate" + kResults + " AND month < ?2 ORDER BY month DESC LIMIT 1", category, month));
  return both;
}

/// A value that nobody has earned is left out.
FormVars getPageInfo(Request& request) {
  Database& db = request.db;
  const int category = askedClass(request);
  const std::string month = askedMonth(request);
  const auto mine =
      db.first<int>("SELECT second" + kResults + " AND month = ?2 AND user_id = ?3", category, month, request.userId);
  // The order matters: a past month is over even for a player who has a result in it. An average
  // is missing until there are enough works, which gives kNoResultYet.
  const ChallengeCode code = month < currentMonth(request) ? kOver : mine ? kRanked : kNoResultYet;

  FormVars reply{{"battleDate", month}, {"challengeCode", int{code}}};
  reply.merge(winners(db, category, month));
  reply.merge(neighbours(request, category, month));
  if (mine) reply.merge({{"mineSecond", *mine}, {"mineRank", rankOf(db, category, month, *mine)}});
  return reply;
}

FormVars getRanking(Request& request) {
  const int category = askedClass(request);
  const std::string month = askedMonth(request);
  Page page =
      Page::select(request.db, request.positive("page"), rules::kRanksPerPage,
                   "SELECT second, " + kName + " AS name" + kResults + " AND month = ?2 ORDER BY second, last_answer",
                   category, month);
  // The place comes from the whole month and not from the row's position on the page, so a tie
  // that runs across two pages keeps one place.
  for (FormVars& row : page.rows) row.set("rank", rankOf(request.db, category, month, row.number("second").intOr(0)));
  return page.withMaxPage();
}

}  // namespace

// SQLite refuses a trigger on a table that does not exist, so answers must be there before kTables
// runs. openClasses then fills a table that kTables creates.
Feature colosseumFeature() {
  return {"colosseum",
          {kTables, openClasses},
          {
              {"battles/getPageInfo/", getPageInfo},
              {"battles/getRanking/", getRanking},
          }};
}

}  // namespace solvane::server
