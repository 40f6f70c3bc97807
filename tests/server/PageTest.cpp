/*
 * Fetches the HTML pages that the app shows and checks status, content type and text. Most
 * requests go through TestServer::get, which takes a path below the base address, while handle is
 * called directly where the full path or the method matters. The coin pages are checked against a
 * history that the test first makes by playing and buying a light.
 */
#include "server/Expect.h"

namespace solvane::server {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(Pages, EveryPageThatTheAppOpensIsThereBeforeALogin) {
  TestServer server;
  for (const char* path : {"webs/information?user_id=0", "advertises/display_slv_4_3", "webs/index",
                           "webs/index?user_id=0", "rewards/getCarewardAndroidPage/?user_id=0", "rewards/coinHistory/",
                           "introductions/link/2/1/", "introductions/link/46/1/"}) {
    const Server::Response page = server.get(path);
    EXPECT_EQ(page.status, 200) << path;
    EXPECT_EQ(page.contentType, "text/html; charset=utf-8") << path;
  }
  EXPECT_THAT(server.get("webs/index").body, AllOf(HasSubstr("id=\"link\""), HasSubstr("id=\"howto\"")));
  EXPECT_EQ(server.get("rewards/getQuorrelPage/?session_key=unknown").status, 403);
}

TEST(Pages, TheBaseAddressOpensTheIndexAndNothingOutsideItDoes) {
  TestServer server;
  // Takes the whole path, so that addresses outside the base can be tried too.
  const auto handle = [&](auto... request) { return server.server().handle(request...); };
  const Server::Response base = handle("GET", "/vlm/", "");
  EXPECT_EQ(base.status, 200);
  EXPECT_TRUE(base.body == server.get("webs/index").body) << "not the index page";
  // The second is the base without its closing slash, which is not found either.
  for (const char* outside : {"/", "/vlm", "/other/", "/users/getFirstInfo/"}) {
    EXPECT_EQ(handle("GET", outside, "").status, 404) << outside;
    EXPECT_EQ(handle("POST", outside, "").status, 404) << outside;
  }
}

TEST(Pages, TheCoinPagesListTheRealHistoryAndEscapeTheName) {
  TestServer server;
  const Player player = server.registered("<script>", "secret", 4);
  player.post("abilities/exeLight/");
  const std::string id = "user_id=" + std::to_string(player.id);

  // The same player is named in three ways: by an id in a posted body, by an id in the query and
  // by a session key.
  for (const Server::Response& page : {server.server().handle("POST", "/vlm/rewards/coinHistory/", id),
                                       server.get("rewards/getCarewardAndroidPage/?" + id),
                                       server.get("rewards/getQuorrelPage/?session_key=" + player.key)}) {
    // The rows follow the balance: 50 at the start, 52 after work 1, then 62 before the light
    // takes 10 and leaves 52 again.
    EXPECT_THAT(page.body, AllOf(HasSubstr("&lt;script&gt;さんの残高は52枚"), Not(HasSubstr("<script>")),
                                 HasSubstr("<td>ライトの購入</td><td>-10</td><td>52</td>"),
                                 HasSubstr("<td>作品No.1に正解</td><td>+2</td><td>52</td>"),
                                 HasSubstr("<td>+50</td><td>50</td>")));
  }
}

}  // namespace
}  // namespace solvane::server
