/*
 * Checks that replies to requests that change a player's coins carry the new balance in `tc`, from
 * the first login to paid checks and a festival retry.
 */
#include <functional>

#include "core/Rules.h"
#include "server/Creator.h"
#include "support/FestivalPlay.h"

namespace solvane::server {
namespace {

TEST(Coins, EveryReplyThatChangesTheBalanceTellsIt) {
  TestServer server;
  EXPECT_THAT(server.post("logins/loginJudge/", {{"session_key", "1"}}), Holds({{"tc", rules::kStartingCoins}}));
  FormVars entry;
  entry.setText("name", "はなこ");
  entry.setText("pass", "secret");
  EXPECT_THAT(server.post("logins/regist/", entry), Holds({{"tc", rules::kStartingCoins}}));

  const Creator creator(server);
  // The checks below refer to creation 1, and a retry needs a finished first run, so both are
  // prepared here.
  creator.save(1, kSound);
  runFestival(creator, 4, 100);
  // Held as functions so that each runs only after the balance before it was read.
  const std::pair<const char*, std::function<FormVars()>> requests[] = {
      {"first solve", [&] { return creator.solve(creator.firstInfo().number("rc").intOr(0)); }},
      {"light", [&] { return creator.post("abilities/exeLight/"); }},
      {"mate check", [&] { return creator.check("tume", 1, kSound); }},
      {"same-work check", [&] { return creator.check("same", 1, kSound); }},
      {"extra-solution check", [&] { return creator.checkRow(kSound, "05430", true); }},
      {"festival retry", [&] { return startFestival(creator, 4, RunKind::Retry); }},
  };
  for (const auto& [what, request] : requests) {
    const int before = creator.coins();
    const FormVars reply = request();
    // Without this, a request that cost or earned nothing would pass with an unchanged `tc`.
    EXPECT_NE(creator.coins(), before) << what;
    EXPECT_THAT(reply, Holds({{"tc", creator.coins()}})) << what;
  }
}

}  // namespace
}  // namespace solvane::server
