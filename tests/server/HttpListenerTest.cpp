#include "http/HttpListener.h"

#include <httplib.h>

#include "server/Expect.h"

namespace solvane::server {
namespace {

constexpr const char* kForm = "application/x-www-form-urlencoded";

int portOf(const HttpListener& listener) {
  const std::string address = listener.baseAddress();
  return std::stoi(address.substr(address.rfind(':') + 1));
}

TEST(HttpListener, CarriesLongFormsDoubleSlashesAndQueries) {
  TestServer server;
  const HttpListener listener(server.server(), 0);
  ASSERT_THAT(listener.baseAddress(), testing::MatchesRegex("http://127\\.0\\.0\\.1:[0-9]+/vlm/"));
  httplib::Client client("127.0.0.1", portOf(listener));
  const std::string key = "session_key=" + server.guest().key;

  const auto detail = client.Post("/vlm/works/getWorkDetail//1?7", key + "&pad=" + std::string(20'000, 'x'), kForm);
  ASSERT_TRUE(detail);
  EXPECT_THAT(FormVars::parse(detail->body), testing::Optional(Holds({{"workid", 1}})));

  const auto tooLong = client.Post("/vlm/works/getWorkDetail//1", key + "&pad=" + std::string(1'000'000, 'x'), kForm);
  ASSERT_TRUE(tooLong);
  EXPECT_EQ(tooLong->body, "error=2");

  const auto page = client.Get("/vlm/rewards/getQuorrelPage/?" + key);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
}

TEST(HttpListener, AnswersOnlyItsOwnAddressAndNoOtherSitesPage) {
  TestServer server;
  const HttpListener listener(server.server(), 0);
  const std::string port = ":" + std::to_string(portOf(listener));
  httplib::Client client("127.0.0.1", portOf(listener));

  struct Case {
    std::string host;
    std::string origin;
    bool served;
  };
  const Case cases[] = {
      {"127.0.0.1" + port, "", true},
      {"localhost" + port, "", true},
      {"LocalHost" + port, "", true},
      {"[::1]" + port, "", true},
      // A form on one of its own pages, and the one that the app hands to the browser, which tells no origin.
      {"127.0.0.1" + port, "http://127.0.0.1" + port, true},
      {"localhost" + port, "http://[::1]" + port, true},
      {"localhost" + port, "null", true},
      // A name that the attacker's site makes resolve to this machine.
      {"attacker.example" + port, "", false},
      {"attacker.example", "http://attacker.example", false},
      {"127.0.0.1", "", false},
      {"127.0.0.1:1", "", false},
      {"127.0.0.1" + port + ".attacker.example", "", false},
      {"", "", false},
      // A form that another site posts to this address.
      {"127.0.0.1" + port, "https://attacker.example", false},
      {"127.0.0.1" + port, "http://127.0.0.1:1", false},
      {"127.0.0.1" + port, "http://127.0.0.1" + port + ".attacker.example", false},
  };
  int guests = 0;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.host + " from " + test.origin);
    httplib::Headers headers{{"Host", test.host}};
    if (!test.origin.empty()) headers.emplace("Origin", test.origin);
    const auto login = client.Post("/vlm/logins/loginJudge/", headers, "session_key=1&game_id=2", kForm);
    ASSERT_TRUE(login);
    if (test.served) {
      ++guests;
      EXPECT_THAT(FormVars::parse(login->body), testing::Optional(Holds({{"lc", 2}})));
    } else {
      EXPECT_EQ(login->status, 403);
      EXPECT_EQ(login->body.find("key"), std::string::npos);
    }
    const auto page = client.Get("/vlm/webs/index", headers);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, test.served ? 200 : 403);
  }
  EXPECT_EQ(server.guest().record().text("name"), "ゲスト" + std::to_string(guests + 1));
}

TEST(HttpListener, SaysSoWhenItsPortIsTaken) {
  TestServer server;
  const HttpListener first(server.server(), 0);
  EXPECT_THAT([&] { HttpListener(server.server(), portOf(first)); },
              testing::ThrowsMessage<std::system_error>(testing::HasSubstr("in use")));
}

}  // namespace
}  // namespace solvane::server
