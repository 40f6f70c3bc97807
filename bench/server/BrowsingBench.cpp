// Lists, details and rankings on a large server. The target: 99 of 100 requests are answered within 10 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>

#include "core/Database.h"
#include "core/Rules.h"
#include "support/TestServer.h"

namespace solvane::server {
namespace {

constexpr int kWorks = 20'000;
constexpr int kAnswers = 200'000;
constexpr int kUsers = 5'000;
constexpr int kAuthors = 500;
constexpr int kTags = 300;
/// Each has an odd id, and its prize the next one.
constexpr int kThemes = 9;
/// The player who asks is a keen one, and the first works were solved by everybody: both make requests dearer.
constexpr int kOwnAnswers = 5'000;
constexpr int kPopularWorks = 10;
constexpr int kRequests = 1'000;

std::vector<Work> manyWorks() {
  std::vector<Work> works;
  for (int i = 0; i < kWorks; ++i) {
    Work& work = works.emplace_back(sampleWork(1 + i % Work::kMaxLevel, "作品 その" + std::to_string(i)));
    // The three remainders give 4, 7 and 300 different tags, so a tag is on about 5,000, 2,857 or
    // 67 works. The work with i = 10 gets the numbers 2, 3 and 10.
    work.tags = {"手数" + std::to_string(i % 4), "形" + std::to_string(i % 7), "手筋" + std::to_string(i % kTags)};
  }
  return works;
}

/// Written straight into the tables: as requests, each answer would wait for the disk.
void addHistory(Database& db, Id player) {
  // A fixed seed, so that runs of the same build measure the same history.
  std::mt19937 random(1);
  int answers = 0;
  // Adds what run() returns rather than one for each call, because OR IGNORE may skip a row, and
  // the loop below relies on the total to reach kAnswers. The clear rank is one more than the
  // highest so far for the work, so the first to solve it gets 1.
  const auto answer = [&](Id user, Id work) {
    answers += db.run(R"sql(
        INSERT OR IGNORE INTO answers (user_id, work_id, level, seconds, clear_rank, experience, stars, solved_at)
        SELECT ?1, id, level, ?3, (SELECT ifnull(max(clear_rank), 0) + 1 FROM answers WHERE work_id = ?2), 20, 4, ?4
        FROM works WHERE id = ?2)sql",
                      user, work, 1 + random() % 600, TestServer::kStart);
  };

  // One transaction around the whole history, as SQLite would otherwise commit each statement by
  // itself.
  db.begin();
  for (Id user = player + 1; user <= kUsers; ++user) {
    db.run("INSERT INTO users (id, name) VALUES (?1, '棋士' || ?1)", user);
    for (Id work = 1; work <= kPopularWorks; ++work) answer(user, work);
  }
  // The step is 20,000 / 5,000 = 4, so the player solves works 1, 5, 9 and so on up to 19,997,
  // spread evenly over the list.
  for (int i = 0; i < kOwnAnswers; ++i) answer(player, 1 + i * (kWorks / kOwnAnswers));
  while (answers < kAnswers) answer(player + 1 + random() % (kUsers - player), 1 + random() % kWorks);

  db.run("UPDATE users SET experience = 100000 WHERE id = ?", player);
  // Spreads the works over the 500 ids that follow the player's, about 40 works to each.
  db.run("UPDATE works SET author_id = ? + 1 + id % ?", player, kAuthors);
  // Themes take their tags from the seven that manyWorks() gives out by i % 7, so a theme matches
  // about a seventh of the works. The page range of WorksOfATheme counts on this.
  db.run("UPDATE designates SET tag = '形' || (id % 7)");
  // A tenth of the answers, which leaves the player about 500 bookmarks, the number that
  // BookmarkedWorks takes its pages from.
  db.run("INSERT INTO work_bookmarks (user_id, work_id) SELECT user_id, work_id FROM answers WHERE id % 10 = 0");
  // A seventh of the answers, so a popular work has about 5,000 / 7 = 714 comments, as the
  // Comments call assumes.
  db.run(
      "INSERT INTO comments (work_id, user_id, text, created_at)"
      " SELECT work_id, user_id, '好作でした。', solved_at FROM answers WHERE id % 7 = 0");
  db.commit();
}

// Builds the server and its history at the first call and shares them with the later benchmarks.
// The server is declared first because the player is a guest of it, and the history is written
// only then because it needs the guest's id.
const Player& keenPlayer() {
  static TestServer server(manyWorks());
  static const Player player = [] {
    const Player guest = server.guest();
    Database db(server.dataDir() / Server::kDatabaseFile);
    addHistory(db, guest.id);
    return guest;
  }();
  return player;
}

/// A whole number from 1 to `count`.
int any(int count) {
  // One generator serves all the calls, so what a benchmark draws depends on which ones ran before
  // it.
  static std::mt19937 random(2);
  return std::uniform_int_distribution(1, count)(random);
}

// The division rounds down, so a last page that is not full is not asked for. There must be rows
// for at least one full page, or any() would get 0 and an empty range.
std::string anyPage(int rows) { return std::to_string(any(rows / rules::kWorksPerPage)); }

FormVars anyPageOfAPopularWork(int rows) {
  return {{"work_id", any(kPopularWorks)}, {"page", any(rows / rules::kRanksPerPage)}};
}

struct Call {
  std::string path;
  FormVars fields;
};

// Only the post is between the two clock readings, so making up the call stays out of p99_ms,
// though it is part of the time that the library reports. The player is fetched before the loop,
// which keeps the building of the server out of both.
void measure(benchmark::State& state, const std::function<Call()>& nextCall) {
  const Player& player = keenPlayer();
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const Call call = nextCall();
    const auto start = std::chrono::steady_clock::now();
    const FormVars reply = player.post(call.path, call.fields);
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    // Leaves before the counter is set, so a run with a refused request reports no p99_ms.
    if (reply.has("error")) return state.SkipWithError("the server refused a request");
  }
  std::ranges::sort(milliseconds);
  // With 1,000 requests this is index 990, so nine requests took as long or longer. There must be
  // at least one sample, which the fixed number of iterations sees to.
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

// Functions rather than finished calls, so that each request draws its own page or id.
const std::pair<const char*, std::function<Call()>> kCalls[] = {
    {"AllWorks", [] { return Call{"works/getAllWorkList/" + anyPage(kWorks)}; }},
    {"AnsweredWorks", [] { return Call{"works/getAnswerWorkList/" + anyPage(kOwnAnswers)}; }},
    {"BookmarkedWorks", [] { return Call{"works/getBookWorkList/" + anyPage(kOwnAnswers / 10)}; }},
    {"LevelOrder",
     [] {
       // The pages are those of the works that the player has not solved: 20,000 - 5,000 = 15,000.
       return Call{"works/getSearchWorkList2/" + anyPage(kWorks - kOwnAnswers), {{"level", 0}}};
     }},
    {"UnsolvedOfALevel",
     [] {
       return Call{"works/getSearchWorkList2/" + anyPage(300), {{"level", any(30)}}};
     }},
    {"AllOfALevel",
     [] {
       return Call{"works/getAllSearchWorkList/" + anyPage(600), {{"level", any(30)}}};
     }},
    {"WorksOfAnAuthor",
     [] {
       return Call{"works/getAuthorWorkList/1", {{"authorCode", 2 + any(kAuthors)}}};
     }},
    {"WorkByNumber",
     [] {
       return Call{"works/getWorkidSearchWorkList/1", {{"workid", any(kWorks)}}};
     }},
    {"WorksByTwoCommonTags",
     [] {
       return Call{"tags/search/", {{"page", any(100)}, {"tag1", 1}, {"tag2", 2}, {"tag3", 0}, {"tag4", 0}}};
     }},
    {"Tags",
     [] {
       return Call{"tags/getList/", {{"sort_code", any(3) - 1}, {"page", any(kTags / 16)}}};
     }},
    {"Authors", [] { return Call{"authors/getAuthorList/" + anyPage(kAuthors)}; }},
    {"Detail", [] { return Call{"works/getWorkDetail//" + std::to_string(any(kWorks))}; }},
    {"DetailOfAPopularWork", [] { return Call{"works/getWorkDetail//" + std::to_string(any(kPopularWorks))}; }},
    {"Comments",
     [] {
       return Call{"comments/getCommentPage/", anyPageOfAPopularWork(kUsers / 7)};
     }},
    {"ClearRanking",
     [] {
       return Call{"ranks/getClearrankPage/", anyPageOfAPopularWork(kUsers)};
     }},
    {"TimeRanking",
     [] {
       return Call{"ranks/getTimerankPage/", anyPageOfAPopularWork(kUsers)};
     }},
    {"ColosseumMonth",
     [] {
       return Call{"battles/getPageInfo/", {{"category", any(4)}}};
     }},
    {"ColosseumRanking",
     [] {
       return Call{"battles/getRanking/", {{"category", 1}, {"page", any(kUsers / rules::kRanksPerPage)}}};
     }},
    {"MvpPlayers",
     [] {
       return Call{"mvpUsers/playerList/", {{"ym", "2026年4月"}, {"page", any(kUsers / rules::kMvpPlayersPerPage)}}};
     }},
    {"Prizes",
     [] {
       return Call{"designates/getPrizeList/", {{"page", 1}}};
     }},
    {"WorksOfATheme",
     [] {
       // Gives the odd ids from 1 to 17, which are themes; the next entry takes the even ones from
       // 2 to 18, their prizes.
       return Call{"designates/getDesignateWorkList/" + anyPage(kWorks / 7), {{"designate_id", 2 * any(kThemes) - 1}}};
     }},
    {"WorksOfAPrize",
     [] {
       return Call{"designates/getDesignateWorkList/1", {{"designate_id", 2 * any(kThemes)}}};
     }},
    {"Home", [] { return Call{"users/getFirstInfo/"}; }},
};

// Exists for its initialiser, which registers the calls before main() runs. It must stay below
// kCalls, as variables here are initialised from top to bottom and the table would still be empty.
[[maybe_unused]] const bool kRegistered = [] {
  for (const auto& [name, nextCall] : kCalls) {
    benchmark::RegisterBenchmark(name, measure, nextCall)->Iterations(kRequests)->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace solvane::server
