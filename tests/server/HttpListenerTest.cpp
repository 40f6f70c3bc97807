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

TEST(HttpListener, SaysSoWhenItsPortIsTaken) {
  TestServer server;
  const HttpListener first(server.server(), 0);
  EXPECT_THAT([&] { HttpListener(server.server(), portOf(first)); },
              testing::ThrowsMessage<std::system_error>(testing::HasSubstr("in use")));
}

}  // namespace
}  // namespace solvane::server
