#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "harness/AppTest.h"
#include "shell/OrvoConnector.h"
#include "shell/Solvane.h"
#include "shell/login/LoadingMc.h"
#include "shell/login/LoginMc.h"

// Channels that share the one time-out counter, each answered, failed or silent, in every order against the time-out.
// Whatever came before it, a failure is heard once, and the channel sends again on the next press.

namespace solvane {
namespace {

constexpr int kTimeOutFrames = 341;

enum class Outcome { Answered, NoConnection, NoForm, Silent };

const char* nameOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::Answered: return "answered";
    case Outcome::NoConnection: return "no connection";
    case Outcome::NoForm: return "no form";
    case Outcome::Silent: return "silent";
  }
  return "";
}

/// A screen's channel that takes one press at a time, as the bookmark buttons do.
struct Channel {
  Channel(Clip& owner, std::string path, FormVars fields)
      : path(std::move(path)), fields(std::move(fields)), connector(owner) {}

  std::string path;
  FormVars fields;
  OrvoConnector connector;
  int replies = 0;
  int failures = 0;
  /// Whether the indicator told each failure as the screen heard it.
  bool failuresShown = true;

  bool press(const LoadingMc& indicator) {
    if (connector.awaitsReply()) return false;
    connector.request({
        .path = path,
        .fields = fields,
        .onReply = [this](const FormVars&) { ++replies; },
        .onNoReply =
            [this, &indicator] {
              ++failures;
              failuresShown = failuresShown && indicator.currentFrame() >= LoadingMc::Failed;
            },
    });
    return true;
  }
};

/// What the player should see of each channel: the rule that the connector keeps, step by step.
struct Expected {
  struct Of {
    bool out = true;
    bool countedIn = true;
    bool failedUnheard = false;
    int replies = 0;
    int failures = 0;
  };
  std::vector<Of> channels;

  void hear(Of& channel) {
    if (channel.failures == 0) ++channel.failures;
    channel.failedUnheard = false;
  }
  /// The counter ends, by the time-out or by a reply, and no longer holds anyone.
  void counterEnds(bool timedOut) {
    for (Of& channel : channels) {
      if (!std::exchange(channel.countedIn, false)) continue;
      if (channel.failedUnheard || (timedOut && channel.out)) hear(channel);
    }
  }
  void answer(std::size_t which) {
    Of& channel = channels[which];
    channel.out = false;
    channel.countedIn = false;
    counterEnds(false);
    ++channel.replies;
  }
  void fail(std::size_t which) {
    Of& channel = channels[which];
    channel.out = false;
    channel.countedIn ? void(channel.failedUnheard = true) : hear(channel);
  }
  /// A press sends unless the channel's request is out and no failure of it has been heard.
  bool sendsAgain(std::size_t which) const {
    const Of& channel = channels[which];
    return !((channel.out || channel.failedUnheard) && channel.failures == 0);
  }
};

struct Connector : AppTest {
  void SetUp() override { startLoggedIn(); }

  LoadingMc& indicator() { return root().login_mc.loading_mc; }

  std::vector<std::unique_ptr<Channel>> channels(std::size_t count) {
    const std::pair<const char*, FormVars> kinds[]{{"bookmarks/regist", {{"work_id", 2}}},
                                                   {"authorBookmarks/regist", {{"author_code", 40}}},
                                                   {"bookmarks/del", {{"work_id", 3}}}};
    std::vector<std::unique_ptr<Channel>> made;
    for (std::size_t i = 0; i < count; ++i) {
      made.push_back(std::make_unique<Channel>(root().login_mc, kinds[i].first, kinds[i].second));
    }
    return made;
  }

  /// The reply to the request on `path` is this body, or nothing when the connection fails.
  void complete(const std::string& path, std::optional<std::string> body) {
    const auto found = std::ranges::find_if(http.out, [&](const FakeHttp::Exchange& exchange) {
      return exchange.request.url.starts_with(kBase + path + "?");
    });
    ASSERT_NE(found, http.out.end()) << path;
    const Http::Completion completion = found->completion;
    http.out.erase(found);
    completion(std::move(body));
  }

  int requestsTo(const std::string& path) const { return static_cast<int>(std::ranges::count(pending(), path)); }

  /// Runs one order of events and checks each channel after every step, then presses each once more.
  void run(const std::vector<Outcome>& outcomes, const std::vector<int>& order) {
    auto made = channels(outcomes.size());
    Expected expected{std::vector<Expected::Of>(outcomes.size())};
    for (const auto& channel : made) ASSERT_TRUE(channel->press(indicator()));

    const auto check = [&](const std::string& step) {
      for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(step + ", then channel " + std::to_string(i));
        EXPECT_EQ(made[i]->replies, expected.channels[i].replies);
        EXPECT_EQ(made[i]->failures, expected.channels[i].failures) << "a failure is heard, once";
      }
    };
    for (const int event : order) {
      if (event < 0) {
        frames(kTimeOutFrames);
        expected.counterEnds(true);
        check("the time-out");
        continue;
      }
      const auto which = static_cast<std::size_t>(event);
      const std::string& path = made[which]->path;
      switch (outcomes[which]) {
        case Outcome::Answered:
          complete(path, FormVars{{"res", 1}}.encode());
          expected.answer(which);
          break;
        case Outcome::NoConnection:
          complete(path, std::nullopt);
          expected.fail(which);
          break;
        case Outcome::NoForm:
          complete(path, "<html>502 Bad Gateway</html>");
          expected.fail(which);
          break;
        case Outcome::Silent: break;
      }
      check(std::string(nameOf(outcomes[which])) + " " + std::to_string(which));
    }

    for (std::size_t i = 0; i < made.size(); ++i) {
      SCOPED_TRACE("pressed again: channel " + std::to_string(i));
      Channel& channel = *made[i];
      EXPECT_TRUE(channel.failuresShown) << "the indicator tells the failure";
      const bool sends = expected.sendsAgain(i);
      EXPECT_EQ(channel.press(indicator()), sends);
      EXPECT_EQ(requestsTo(channel.path), 1) << "what is sent again replaces what is still out";
    }
    for (const auto& channel : made) complete(channel->path, FormVars{{"res", 1}}.encode());
    EXPECT_FALSE(root().login_mc.timer_play_flg);
  }

  /// Every order of the channels' own events and the time-out, which is -1.
  void runEveryOrder(const std::vector<Outcome>& outcomes) {
    std::vector<int> order{-1};
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
      if (outcomes[i] != Outcome::Silent) order.push_back(static_cast<int>(i));
    }
    std::ranges::sort(order);
    do {
      std::string name;
      for (const int event : order) name += event < 0 ? " time-out" : " " + std::to_string(event);
      SCOPED_TRACE("order:" + name);
      run(outcomes, order);
      if (HasFailure()) return;
    } while (std::ranges::next_permutation(order).found);
  }
};

TEST_F(Connector, HearsEveryFailureOnceWhateverCameBeforeIt) {
  constexpr Outcome kAll[]{Outcome::Answered, Outcome::NoConnection, Outcome::NoForm, Outcome::Silent};
  for (const Outcome first : kAll) {
    for (const Outcome second : kAll) {
      SCOPED_TRACE(std::string(nameOf(first)) + ", " + nameOf(second));
      runEveryOrder({first, second});
      for (const Outcome third : {Outcome::Answered, Outcome::NoConnection, Outcome::Silent}) {
        SCOPED_TRACE(nameOf(third));
        runEveryOrder({first, second, third});
        if (HasFailure()) return;
      }
    }
  }
}

}  // namespace
}  // namespace solvane
