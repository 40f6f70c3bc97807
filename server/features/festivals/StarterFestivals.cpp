// The festivals that a new database starts with, made up of its starter works.

#include <algorithm>

#include "core/Feature.h"
#include "core/Rules.h"

namespace solvane::server {
namespace {

struct Plan {
  const char* title;
  const char* description;
  int lowestLevel;
  int highestLevel;
  int flagSeconds;
  int works = rules::kFestivalWorks;
};

/// In the order of their ids. The app knows that number 4 has five works.
constexpr Plan kPlans[] = {
    {"若葉まつり", "はじめての方に向けた、やさしい10問です。", 1, 4, 300},
    {"桜まつり", "基本の手筋を集めた10問です。テンポよく解きましょう。", 5, 8, 600},
    {"花火まつり", "ひと目では解けない10問です。読みの速さが試されます。", 9, 14, 900},
    {"月見の五番勝負", "腕に覚えのある方へ。じっくり読む難問を5問そろえました。", 22, 30, 1500, 5},
    {"雪まつり", "手ごわい作品が続く10問です。最後まで集中しましょう。", 15, 21, 1500},
};

/// Works from all over the plan's levels, the easiest first. The nearest levels make up for a shortage, and a
/// catalogue that is too small even for that repeats its works.
std::vector<Id> chooseWorks(Database& db, const Plan& plan) {
  const int fitting =
      db.count("SELECT count(*) FROM works WHERE level BETWEEN ? AND ?", plan.lowestLevel, plan.highestLevel);
  const std::vector<Id> candidates = db.all<Id>(
      "SELECT id FROM (SELECT id, level FROM works ORDER BY max(? - level, level - ?, 0), id LIMIT ?) ORDER BY level, "
      "id",
      plan.lowestLevel, plan.highestLevel, std::max(fitting, plan.works));

  // Counted from the end: a player meets the first works of a level anyway, on the way up.
  std::vector<Id> chosen;
  for (int number = 1; number <= plan.works; ++number) {
    chosen.push_back(candidates.at((number * candidates.size() - 1) / plan.works));
  }
  return chosen;
}

void openStarterFestivals(Installation& installation) {
  Database& db = installation.db;
  if (!db.exists("SELECT 1 FROM works LIMIT 1")) return;

  for (const Plan& plan : kPlans) {
    const std::string description = std::string(plan.description) + "目標タイム以内に完走すると、先着" +
                                    std::to_string(rules::kFestivalFlags) + "名にフラッグが贈られます。";
    const Id id = db.insert("INSERT INTO festivals (title, description, flag_seconds, opened_at) VALUES (?, ?, ?, ?)",
                            plan.title, description, plan.flagSeconds, installation.now);
    int number = 0;
    for (const Id workId : chooseWorks(db, plan)) {
      db.run("INSERT INTO festival_works (festival_id, number, work_id) VALUES (?, ?, ?)", id, ++number, workId);
    }
  }
}

}  // namespace

Feature starterFestivalFeature() { return {"starter festivals", {openStarterFestivals}, {}}; }

}  // namespace solvane::server
