#include <fstream>
#include <future>
#include <sstream>

#include "core/Database.h"
#include "core/Rules.h"
#include "server/Expect.h"
#include "support/HeldWork.h"
#include "util/Text.h"

namespace solvane::server {
namespace {

using testing::HasSubstr;

FormVars entry(std::string_view name, std::string_view password) {
  return {{"name", percentEncode(name)}, {"pass", percentEncode(password)}};
}

std::string everyFileIn(const std::filesystem::path& folder) {
  std::ostringstream bytes;
  for (const auto& file : std::filesystem::directory_iterator(folder)) bytes << std::ifstream(file.path()).rdbuf();
  return bytes.str();
}

TEST(Account, AGuestTakesANameAndLogsInByItAfterARestart) {
  TestServer server;
  const Player guest = server.guest();
  EXPECT_THAT(guest.record(), Holds({{"lc", 2}, {"name", percentEncode("ゲスト1")}, {"pass", ""}, {"key", guest.key}}));
  guest.solve(1);

  const FormVars named = entry("香車 &+%41", "合言葉 &+%41");
  EXPECT_THAT(guest.post("logins/update/", named), Holds(named));
  server.restart();

  const FormVars login = server.post("logins/login/", named);
  EXPECT_THAT(login, Holds(named));
  EXPECT_THAT(login, Holds({{"lc", 2}, {"ac", 1}, {"ex", 20}, {"lv", 1}, {"atc", 0}}));
  EXPECT_NE(login.get("key"), guest.key);
  EXPECT_THAT(guest.record(), Holds({{"lc", 2}, {"name", named.get("name")}, {"pass", ""}}));

  const std::string stored = everyFileIn(server.dataDir());
  EXPECT_THAT(stored, HasSubstr("$argon2id$v=19$m=19456,t=2"));
  for (const std::string& secret : {guest.key, login.get("key"), named.get("pass"), named.text("pass")}) {
    EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
  }
}

TEST(Account, ANewNameIsOfferedForRegistrationAndTakenOnce) {
  TestServer server;
  const FormVars fields = entry("桂馬", "secret");
  EXPECT_THAT(server.post("logins/login/", fields), testing::AllOf(Holds({{"lc", 4}}), Holds(fields)));
  EXPECT_THAT(server.post("logins/regist/", fields), Holds({{"lc", 2}, {"name", fields.get("name")}}));

  EXPECT_EQ(server.post("logins/regist/", entry("桂馬", "other")), (FormVars{{"lc", 1}}));
  EXPECT_EQ(server.post("logins/login/", entry("桂馬", "other")), (FormVars{{"lc", 3}}));
  EXPECT_EQ(server.guest().post("logins/update/", entry("桂馬", "other")), (FormVars{{"lc", 3}}));
}

TEST(Account, ARegistrationSentAgainWithTheAccountsOwnPasswordLogsIn) {
  TestServer server;
  const Player guest = server.guest();
  const FormVars fields = entry("桂馬", "secret");
  ASSERT_THAT(guest.post("logins/regist/", fields), Holds({{"lc", 2}, {"key", guest.key}}));

  // As when the reply to the first was lost, from the guest's key and from none.
  for (const FormVars& again : {guest.post("logins/regist/", fields), server.post("logins/regist/", fields)}) {
    EXPECT_THAT(again, Holds({{"lc", 2}, {"name", fields.get("name")}, {"pass", fields.get("pass")}}));
    EXPECT_THAT((Player{&server, again.get("key")}.firstInfo()), Holds({{"userId", guest.id}}));
  }

  // Any other password is a failed login, and counts toward the name's limit.
  for (int failure = 0; failure < rules::kLoginFailuresAllowed; ++failure) {
    EXPECT_EQ(server.post("logins/regist/", entry("桂馬", "guess")), (FormVars{{"lc", 1}}));
  }
  EXPECT_EQ(server.post("logins/regist/", fields), (FormVars{{"lc", 1}}));
  EXPECT_EQ(server.post("logins/login/", fields), (FormVars{{"lc", 3}}));
}

TEST(Account, AChangedPasswordReplacesTheOldOne) {
  TestServer server;
  EXPECT_THAT(server.registered("桂馬", "old").post("logins/update/", entry("桂馬", "new")), Holds({{"lc", 2}}));
  EXPECT_THAT(server.post("logins/login/", entry("桂馬", "old")), Holds({{"lc", 3}}));
  EXPECT_THAT(server.post("logins/login/", entry("桂馬", "new")), Holds({{"lc", 2}}));
}

TEST(Account, AChangedPasswordEndsEveryOtherKeyButTheOneThatChangedIt) {
  TestServer server;
  const Player player = server.registered("桂馬", "old");
  const Player thief{&server, server.post("logins/login/", entry("桂馬", "old")).get("key")};
  ASSERT_THAT(thief.firstInfo(), Holds({{"userId", player.id}}));

  EXPECT_THAT(player.post("logins/update/", entry("桂馬", "new")), Holds({{"lc", 2}, {"key", player.key}}));
  EXPECT_THAT(thief.firstInfo(), IsError(1));
  EXPECT_THAT(player.firstInfo(), Holds({{"userId", player.id}}));

  // A new name under the same password changes no secret.
  const Player elsewhere{&server, server.post("logins/login/", entry("桂馬", "new")).get("key")};
  EXPECT_THAT(player.post("logins/update/", entry("香車", "new")), Holds({{"lc", 2}}));
  EXPECT_THAT(elsewhere.firstInfo(), Holds({{"userId", player.id}}));

  // A guest who takes a name goes on with its key.
  const Player guest = server.guest();
  EXPECT_THAT(guest.post("logins/update/", entry("銀将", "secret")), Holds({{"lc", 2}}));
  EXPECT_THAT(guest.firstInfo(), Holds({{"userId", guest.id}}));
}

/// A server whose first password hash from now on is held under way, while the others run beside it.
struct FirstHashHeld {
  explicit FirstHashHeld(TestServer& server) {
    server.options().slowWork.hashesAtOnce = 2;
    held.emplace(server, &SlowWork::Options::onHash, 1);
  }
  /// Posts on a thread of its own and returns once the post's first hash is held.
  std::future<FormVars> post(const std::function<FormVars()>& send) {
    std::future<FormVars> reply = std::async(std::launch::async, send);
    held->waitFor(1);
    return reply;
  }

  std::optional<HeldWork> held;
};

TEST(Account, ALoginByTheOldPasswordThatIsCheckedWhileThePasswordChangesIsRefused) {
  TestServer server;
  const Player owner = server.registered("桂馬", "old");
  FirstHashHeld hashes(server);
  auto login = hashes.post([&] { return server.post("logins/login/", entry("桂馬", "old")); });
  EXPECT_THAT(owner.post("logins/update/", entry("桂馬", "new")), Holds({{"lc", 2}}));
  hashes.held->release();
  EXPECT_EQ(login.get(), (FormVars{{"lc", 3}}));
}

TEST(Account, OfTwoPasswordChangesAtOnceFromTwoDevicesTheOneWhoseKeyTheOtherEndedIsRefused) {
  TestServer server;
  const Player owner = server.registered("桂馬", "old");
  const Player device{&server, server.post("logins/login/", entry("桂馬", "old")).get("key")};
  FirstHashHeld hashes(server);
  auto first = hashes.post([&] { return owner.post("logins/update/", entry("桂馬", "first")); });
  EXPECT_THAT(device.post("logins/update/", entry("桂馬", "second")), Holds({{"lc", 2}, {"key", device.key}}));
  hashes.held->release();
  EXPECT_THAT(first.get(), IsError(1));

  EXPECT_THAT(device.firstInfo(), Holds({{"userId", owner.id}})) << "the change that went through stands";
  EXPECT_THAT(server.post("logins/login/", entry("桂馬", "second")), Holds({{"lc", 2}}));
  EXPECT_EQ(server.post("logins/login/", entry("桂馬", "first")), (FormVars{{"lc", 3}}));
}

TEST(Account, AnAccountKeepsTheKeysOfItsNewestLogins) {
  TestServer server;
  const Player owner = server.registered("桂馬", "secret");
  const auto logIn = [&] { return Player{&server, server.post("logins/login/", entry("桂馬", "secret")).get("key")}; };
  std::vector<Player> devices{owner};
  while (devices.size() < rules::kSessionsPerAccount) devices.push_back(logIn());
  for (const Player& device : devices) EXPECT_THAT(device.firstInfo(), Holds({{"userId", owner.id}}));

  devices.push_back(logIn());
  EXPECT_THAT(owner.firstInfo(), IsError(1)) << "the oldest";
  for (std::size_t newer = 1; newer < devices.size(); ++newer) {
    EXPECT_THAT(devices[newer].firstInfo(), Holds({{"userId", owner.id}})) << newer;
  }
}

TEST(Account, AfterAFewFailuresANameIsRefusedForAWhile) {
  TestServer server;
  server.registered("桂馬", "secret");
  server.registered("銀将", "secret");
  const auto login = [&](std::string_view name, std::string_view password) {
    return server.post("logins/login/", entry(name, password)).number("lc").intOr(0);
  };
  const auto failOnce = [&] { EXPECT_EQ(login("桂馬", "guess"), 3); };

  for (int failure = 0; failure < rules::kLoginFailuresAllowed; ++failure) failOnce();
  EXPECT_EQ(login("桂馬", "secret"), 3);
  EXPECT_EQ(login("銀将", "secret"), 2);
  server.advanceClock(rules::kLoginFailureWindow - 1);
  EXPECT_EQ(login("桂馬", "secret"), 3);
  server.advanceClock(1);
  EXPECT_EQ(login("桂馬", "secret"), 2);

  // A login that succeeds forgets the failures before it.
  for (int failure = 1; failure < rules::kLoginFailuresAllowed; ++failure) failOnce();
  EXPECT_EQ(login("桂馬", "secret"), 2);
  failOnce();
  EXPECT_EQ(login("桂馬", "secret"), 2);
}

TEST(Account, FailuresMadeWhileTheClockRanAheadCountAsMadeWhenItIsSetRight) {
  TestServer server;
  server.registered("桂馬", "secret");
  const auto login = [&](std::string_view password) {
    return server.post("logins/login/", entry("桂馬", password)).number("lc").intOr(0);
  };
  constexpr Time kAhead = 3 * 60 * 60;
  server.stepWallClock(kAhead);
  for (int failure = 0; failure < rules::kLoginFailuresAllowed; ++failure) EXPECT_EQ(login("guess"), 3);
  server.stepWallClock(-kAhead);

  EXPECT_EQ(login("secret"), 3);
  server.advanceClock(rules::kLoginFailureWindow - 1);
  EXPECT_EQ(login("secret"), 3);
  server.advanceClock(1);
  EXPECT_EQ(login("secret"), 2);
}

TEST(Account, AGuesserWhoKeepsTryingKeepsThePasswordLoginClosedButNotTheStoredKey) {
  TestServer server;
  const Player owner = server.registered("桂馬", "secret");
  constexpr Time kGuessEvery = 3 * 60;
  constexpr Time kHour = 60 * 60;
  const auto guess = [&] { EXPECT_THAT(server.post("logins/login/", entry("桂馬", "guess")), Holds({{"lc", 3}})); };
  for (int failure = 0; failure < rules::kLoginFailuresAllowed; ++failure) {
    guess();
    server.advanceClock(kGuessEvery);
  }
  for (Time elapsed = 0; elapsed < kHour; elapsed += kGuessEvery) {
    guess();
    server.advanceClock(kGuessEvery / 2);
    EXPECT_THAT(server.post("logins/login/", entry("桂馬", "secret")), Holds({{"lc", 3}})) << elapsed;
    EXPECT_THAT(owner.record(), Holds({{"lc", 2}}));
    server.advanceClock(kGuessEvery - kGuessEvery / 2);
  }
}

TEST(Account, RegisteringKeepsAGuestsRecordButNeverRenamesANamedUser) {
  TestServer server;
  const Player player = server.guest();
  player.solve(1);
  EXPECT_THAT(player.post("logins/regist/", entry("桂馬", "secret")), Holds({{"ac", 1}, {"key", player.key}}));
  EXPECT_THAT(player.post("logins/regist/", entry("銀将", "secret")), Holds({{"lc", 2}, {"ac", 0}}));
  EXPECT_EQ(player.record().text("name"), "桂馬");
}

TEST(Account, RefusesWhatTheFormWouldRefuseAndWhatPassesForAReservedName) {
  TestServer server;
  const Player guest = server.guest();
  for (const FormVars& fields :
       {entry("歩", "secret"), entry(std::string(21, 'a'), "secret"), entry("桂馬", "x"), entry("元ゲスト", "secret"),
        entry("管理人です", "secret"), entry("二\r行", "secret"), entry("Solvane", "secret"),
        entry(std::string(19, 'a') + "😀", "secret"), entry("管\u200B理人", "secret"), entry("\u202E人理管", "secret"),
        entry("管理\u2060人", "secret"), entry("歩\u2066兵\u2069", "secret"), entry("歩\uFEFF", "secret"),
        entry("歩\u00AD兵", "secret"), entry("歩\x7F", "secret"), entry("歩\u0085兵", "secret"),
        entry("歩\u2028兵", "secret"), entry("歩\u3164", "secret"), entry("歩\U000E0041", "secret"),
        // What the form lets through, but a reader takes for a reserved word or for the house author.
        entry("ケ\u3099スト2", "secret"), entry("ｹﾞｽﾄ2", "secret"), entry("ゲス卜2", "secret"),
        entry("管理\u2800人", "secret"), entry("管\u3000理人", "secret"), entry("\u0405olvane", "secret"),
        entry("ＳＯＬＶＡＮＥ", "secret"), entry("sol vane", "secret"), entry("   ", "secret"),
        entry("\u3000\u3000", "secret"), entry("\u2800\u2800", "secret")}) {
    SCOPED_TRACE(fields.text("name"));
    EXPECT_EQ(server.post("logins/login/", fields), (FormVars{{"lc", 3}}));
    EXPECT_EQ(server.post("logins/regist/", fields), (FormVars{{"lc", 1}}));
    EXPECT_EQ(guest.post("logins/update/", fields), (FormVars{{"lc", 3}}));
  }
}

TEST(Account, ANameThatPassesForATakenOneIsRefused) {
  TestServer server;
  const Player owner = server.registered("Keima", "secret");
  server.registered("カエル", "secret");
  const Player guest = server.guest();
  for (const std::string_view name :
       {"KEIMA", "ｋｅｉｍａ", "Ke ima", "\u041Aeima", "K\u0435ima", "ｶｴﾙ", "カ\u3000エル"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(server.post("logins/login/", entry(name, "secret")), (FormVars{{"lc", 3}}));
    EXPECT_EQ(server.post("logins/regist/", entry(name, "secret")), (FormVars{{"lc", 1}}));
    EXPECT_EQ(guest.post("logins/update/", entry(name, "secret")), (FormVars{{"lc", 3}}));
  }
  EXPECT_THAT(server.post("logins/login/", entry("Keima", "secret")), Holds({{"lc", 2}}));
  EXPECT_THAT(server.post("logins/login/", entry("Keimo", "secret")), Holds({{"lc", 4}}));
  EXPECT_THAT(owner.post("logins/update/", entry("KEIMA", "secret")), Holds({{"lc", 2}})) << "its own, written anew";
}

TEST(Account, NamesTakenBeforeTheyWereComparedAsReadStayWithTheirAccounts) {
  TestServer server;
  server.registered("桂馬", "one");
  server.registered("香車", "two");
  server.registered("銀将", "three");
  {
    // As an earlier version left them: look-alikes of each other and of a reserved word, without keys.
    Database db(server.dataDir() / Server::kDatabaseFile);
    db.script(R"sql(
      DROP INDEX sessions_by_user;
      ALTER TABLE sessions DROP COLUMN serial;
      DROP INDEX users_by_name_key;
      DROP INDEX users_by_name_key_cased;
      ALTER TABLE users DROP COLUMN name_key;
      ALTER TABLE users DROP COLUMN name_key_cased;
      UPDATE schema_versions SET version = 3 WHERE feature = 'accounts';
      UPDATE users SET name = 'Keima' WHERE name = '桂馬';
      UPDATE users SET name = 'ＫＥＩＭＡ' WHERE name = '香車';
      UPDATE users SET name = 'ｹﾞｽﾄ2' WHERE name = '銀将';)sql");
  }
  server.restart();

  for (const auto& [name, password] : {std::pair{"Keima", "one"}, {"ＫＥＩＭＡ", "two"}, {"ｹﾞｽﾄ2", "three"}}) {
    SCOPED_TRACE(name);
    const FormVars login = server.post("logins/login/", entry(name, password));
    ASSERT_THAT(login, Holds({{"lc", 2}, {"name", percentEncode(name)}}));
    const Player player{&server, login.get("key")};
    EXPECT_THAT(player.post("logins/update/", entry(name, "new")), Holds({{"lc", 2}})) << "a name is kept as it is";
  }
  EXPECT_EQ(server.post("logins/regist/", entry("keima", "secret")), (FormVars{{"lc", 1}}));
}

}  // namespace
}  // namespace solvane::server
