#include <fstream>
#include <sstream>

#include "server/Expect.h"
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

TEST(Account, AChangedPasswordReplacesTheOldOne) {
  TestServer server;
  EXPECT_THAT(server.registered("桂馬", "old").post("logins/update/", entry("桂馬", "new")), Holds({{"lc", 2}}));
  EXPECT_THAT(server.post("logins/login/", entry("桂馬", "old")), Holds({{"lc", 3}}));
  EXPECT_THAT(server.post("logins/login/", entry("桂馬", "new")), Holds({{"lc", 2}}));
}

TEST(Account, RegisteringKeepsAGuestsRecordButNeverRenamesANamedUser) {
  TestServer server;
  const Player player = server.guest();
  player.solve(1);
  EXPECT_THAT(player.post("logins/regist/", entry("桂馬", "secret")), Holds({{"ac", 1}, {"key", player.key}}));
  EXPECT_THAT(player.post("logins/regist/", entry("銀将", "secret")), Holds({{"lc", 2}, {"ac", 0}}));
  EXPECT_EQ(player.record().text("name"), "桂馬");
}

TEST(Account, RefusesWhatTheFormWouldRefuseAndTheHouseAuthorsName) {
  TestServer server;
  const Player guest = server.guest();
  for (const FormVars& fields : {entry("歩", "secret"), entry(std::string(21, 'a'), "secret"), entry("桂馬", "x"),
                                 entry("元ゲスト", "secret"), entry("管理人です", "secret"), entry("二\r行", "secret"),
                                 entry("Solvane", "secret"), entry(std::string(19, 'a') + "😀", "secret")}) {
    SCOPED_TRACE(fields.text("name"));
    EXPECT_EQ(server.post("logins/login/", fields), (FormVars{{"lc", 3}}));
    EXPECT_EQ(server.post("logins/regist/", fields), (FormVars{{"lc", 1}}));
    EXPECT_EQ(guest.post("logins/update/", fields), (FormVars{{"lc", 3}}));
  }
}

}  // namespace
}  // namespace solvane::server
