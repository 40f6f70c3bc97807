// The colosseum: each month, who solved the works of a class fastest on average.

#include <algorithm>

#include "core/Feature.h"
#include "core/Page.h"
#include "core/Rules.h"
#include "features/accounts/User.h"

namespace solvane::server {
namespace {

/// What the app's challenge panel says about a month.
enum ChallengeCode { kNoResultYet = 1, kRanked = 3, kOver = 4 };

/// The work levels of a class and the month that a request asks for.
struct Battle {
  int lowestLevel;
  int highestLevel;
  std::string month;
};

/// Begins a statement with the table `results`. The statement's first two parameters are the levels of the class.
std::string withResults(std::string_view select) {
  return R"sql(
      WITH averages AS (
        SELECT month, user_id, CAST(round(avg(seconds)) AS INTEGER) AS second, max(id) AS last_answer
        FROM monthly_answers WHERE level BETWEEN ?1 AND ?2 AND seconds IS NOT NULL
        GROUP BY month, user_id HAVING count(*) >= )sql" +
         std::to_string(rules::kColosseumWorks) + R"sql(
      ), results AS (
        SELECT averages.*, encoded(name) AS name, rank() OVER (PARTITION BY month ORDER BY second) AS rank
        FROM averages JOIN users ON users.id = user_id
      ) )sql" +
         std::string(select);
}

std::string currentMonth(const Request& request) { return timeText(request.now, "%Y%m"); }

/// Six digits, or nothing for the current month.
std::string askedMonth(const Request& request) {
  if (request.form.get("battle_date").empty()) return currentMonth(request);
  const int month = request.number("battle_date", 1000'01, 9999'12);
  require(month % 100 >= 1 && month % 100 <= 12);
  return std::to_string(month);
}

/// A class holds the works from its own gate up to the next one. The first also holds those below its gate.
Battle askedBattle(const Request& request) {
  const auto& gates = rules::kClassLevels;
  const std::size_t index = request.number("category", 1, gates.size()) - 1;
  require(userOf(request).level >= gates[index], Refusal::NotAllowed);
  return {.lowestLevel = index == 0 ? 1 : gates[index],
          .highestLevel = index + 1 < gates.size() ? gates[index + 1] - 1 : rules::kMaxLevel,
          .month = askedMonth(request)};
}

/// Paging passes over months without a result, but always leads back to the current one.
void tellNeighbours(FormVars& reply, std::vector<std::string> months, const std::string& shown) {
  std::ranges::sort(months);
  const auto [from, to] = std::ranges::equal_range(months, shown);
  if (from != months.begin()) reply.set("backBattleDate", *(from - 1));
  if (to != months.end()) reply.set("nextBattleDate", *to);
}

/// A value that nobody has earned is left out. Of equal results, the one reached first wins.
FormVars getPageInfo(Request& request) {
  const Battle battle = askedBattle(request);
  FormVars reply{{"battleDate", battle.month}};
  std::vector<std::string> months{currentMonth(request)};

  for (const auto& [month, userId, name, second, rank] : request.db.all<std::string, Id, std::string, int, int>(
           withResults("SELECT month, user_id, name, second, rank FROM results WHERE rank = 1 OR user_id = ?3"
                       " ORDER BY second, last_answer"),
           battle.lowestLevel, battle.highestLevel, request.userId)) {
    months.push_back(month);
    if (!reply.has("totalWinnerName")) reply.merge({{"totalWinnerName", name}, {"totalWinnerSecond", second}});
    if (month != battle.month) continue;
    if (!reply.has("monthlyWinnerName")) reply.merge({{"monthlyWinnerName", name}, {"monthlyWinnerSecond", second}});
    if (userId == request.userId) reply.merge({{"mineSecond", second}, {"mineRank", rank}});
  }

  const bool over = battle.month < currentMonth(request);
  reply.set("challengeCode", int{over ? kOver : reply.has("mineRank") ? kRanked : kNoResultYet});
  tellNeighbours(reply, std::move(months), battle.month);
  return reply;
}

FormVars getRanking(Request& request) {
  const Battle battle = askedBattle(request);
  return Page::select(request.db, request.positive("page"), rules::kRanksPerPage,
                      withResults("SELECT rank, name, second FROM results WHERE month = ?3 ORDER BY rank, last_answer"),
                      battle.lowestLevel, battle.highestLevel, battle.month)
      .withMaxPage();
}

}  // namespace

Feature colosseumFeature() {
  return {"colosseum",
          {},
          {
              {"battles/getPageInfo/", getPageInfo},
              {"battles/getRanking/", getRanking},
          }};
}

}  // namespace solvane::server
