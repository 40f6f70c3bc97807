#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <set>

#include "core/Database.h"
#include "core/Rules.h"
#include "harness/Trials.h"
#include "qt/Offscreen.h"
#include "qt/QtHttp.h"
#include "stage/Loader.h"
#include "stage/SeededRandom.h"
#include "support/TestServer.h"

namespace solvane {
namespace {

using namespace server;

/// How long a server lives on once it has acknowledged work: so that the kill comes at any point of what follows.
constexpr int kLongestAfterlifeMicroseconds = 40'000;
/// However busy the machine, a server acknowledges some work within this.
constexpr int kPatienceMilliseconds = 60'000;

/// Solves works and buys lights without a pause, and notes what the server has acknowledged.
class BusyPlayer {
 public:
  explicit BusyPlayer(Http& http) : loader_(http) {}

  void playAt(std::string base) {
    base_ = std::move(base);
    key_.empty() ? logIn() : goHome();
  }

  std::set<std::pair<int, int>> answers;  ///< user and work
  std::map<int, int> purchases;           ///< by user
  /// Answers and purchases, each time the server acknowledged one.
  int acknowledged = 0;

 private:
  void post(const std::string& path, FormVars fields, std::function<void(const FormVars&)> next) {
    fields.merge({{"session_key", key_.empty() ? "1" : key_}, {"game_id", 2}});
    loader_.post(base_ + path, fields, [path, next](const std::optional<FormVars>& reply) {
      if (!reply || reply->empty()) return;  // killed
      ASSERT_FALSE(reply->has("error")) << path;
      next(*reply);
    });
  }

  void logIn() {
    key_.clear();
    post("logins/loginJudge/", {}, [this](const FormVars& reply) {
      key_ = reply.get("key");
      level_ = 1;
      goHome();
    });
  }

  void goHome() {
    post("users/getFirstInfo/", {}, [this](const FormVars& info) {
      user_ = info.number("userId").intOr(0);
      if (level_ >= rules::kLightLevel && info.number("tc") >= rules::kLightPrice) return buyLights();
      level_ > rules::kLightLevel ? logIn() : solve(info.number("rc").intOr(0));
    });
  }

  void solve(int work) {
    post("works/getWorkInfo/" + std::to_string(work), {{"work_id", work}}, [this, work](const FormVars& info) {
      const FormVars report{{"work_id", work}, {"ans_hand", info.get("answercsv").substr(0, 5)}, {"second", 9}};
      post("answerMgrs/sendAnswerInfo/0.5", report, [this, work](const FormVars& result) {
        answers.emplace(user_, work);
        ++acknowledged;
        level_ = result.number("lv").intOr(0);
        goHome();
      });
    });
  }

  void buyLights() {
    post("abilities/exeLight/", {}, [this](const FormVars& reply) {
      if (reply.number("res") == 1) {
        ++purchases[user_];
        ++acknowledged;
      }
      goHome();
    });
  }

  Loader loader_;
  std::string base_;
  std::string key_;
  int user_ = 0;
  int level_ = 1;
};

/// Each balance is the sum of its entries, and every charge has its lights, used or not.
void expectSoundBooks(Database& db) {
  EXPECT_EQ(db.first<std::string>("PRAGMA integrity_check"), "ok");
  EXPECT_FALSE(db.exists("PRAGMA foreign_key_check"));
  EXPECT_FALSE(db.exists(
      "SELECT 1 FROM users WHERE coins != (SELECT ifnull(sum(amount), 0) FROM coin_entries WHERE user_id = users.id)"
      " OR experience != (SELECT ifnull(sum(experience), 0) FROM answers WHERE user_id = users.id)"
      " OR lights + (SELECT count(*) FROM answers WHERE user_id = users.id AND seconds IS NULL)"
      "    != ? * (SELECT count(*) FROM coin_entries WHERE user_id = users.id AND amount < 0)",
      rules::kLightsPerPurchase));
}

TEST(ServerKills, LoseNothingThatWasAcknowledgedAndLeaveNoChargeAlone) {
  const Offscreen toolkit;
  const QTemporaryDir folder;
  QtHttp http;
  BusyPlayer player(http);
  SeededRandom random(1);

  const int kills = trialSetting("SOLVANE_KILLS", 12);
  for (int kill = 0; kill < kills || player.purchases.empty(); ++kill) {
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/solvane-server", {"--data-dir", folder.path()});
    ASSERT_TRUE(process.waitForReadyRead()) << process.readAllStandardError().toStdString();
    player.playAt(process.readLine().trimmed().toStdString());

    // Until it has acknowledged work, which the kill could then lose, and on for a while into the next.
    const int before = player.acknowledged;
    QElapsedTimer age;
    age.start();
    while (player.acknowledged == before) {
      ASSERT_LT(age.elapsed(), kPatienceMilliseconds) << "the server acknowledged nothing";
      QCoreApplication::processEvents();
    }
    const qint64 afterlife = qint64{1000} * random.below(kLongestAfterlifeMicroseconds);
    for (age.start(); age.nsecsElapsed() < afterlife;) QCoreApplication::processEvents();
    process.kill();
    process.waitForFinished();
    http.settle();
    ASSERT_FALSE(HasFailure());
  }

  Database db(std::filesystem::path(folder.path().toStdString()) / Server::kDatabaseFile);
  expectSoundBooks(db);
  for (const auto& [user, work] : player.answers) {
    EXPECT_TRUE(db.exists("SELECT 1 FROM answers WHERE user_id = ? AND work_id = ?", user, work));
  }
  for (const auto& [user, count] : player.purchases) {
    EXPECT_GE(db.count("SELECT count(*) FROM coin_entries WHERE user_id = ? AND amount < 0", user), count);
  }
  RecordProperty("answers", static_cast<int>(player.answers.size()));
  RecordProperty("acknowledged", player.acknowledged);
  RecordProperty("charges", db.count("SELECT count(*) FROM coin_entries WHERE amount < 0"));
}

}  // namespace
}  // namespace solvane
