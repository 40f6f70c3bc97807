#pragma once

#include <functional>
#include <stop_token>
#include <thread>

#include "core/Database.h"
#include "core/Refusal.h"
#include "core/Rules.h"
#include "core/SearchSlots.h"
#include "core/WorkPool.h"
#include "solver/MateSearch.h"

namespace solvane::server {

/// Where the slow work of a server's requests runs: searches on threads of their own, as many as may search at once,
/// and password hashes on others, so that a login never waits on a search. Any thread may use it. The requests that
/// wait for it at once are bounded, so that those who serve requests can keep threads apart for them.
class SlowWork {
 public:
  struct Options {
    SearchSlots::Limits searches{rules::kSearchesPerAccount, rules::kSearchesAtOnce};
    int hashesAtOnce = rules::hashesAtOnce(std::thread::hardware_concurrency());
    /// How many requests beyond the hashes at once may hold a place among them; one more is refused at once.
    int hashesWaiting = rules::kHashesWaitingPerThread * hashesAtOnce;
    /// Called on a search's or a hash's thread as it starts, so that a test can hold them under way.
    std::function<void()> onSearch;
    std::function<void()> onHash;
  };

  explicit SlowWork(Options options)
      : options_(std::move(options)),
        searchSlots_(options_.searches),
        searches_(options_.searches.inAll),
        hashes_(options_.hashesAtOnce, options_.hashesWaiting) {}

  /// The most requests that can be waiting here at once: for a search under way, or for a hash under way or to come.
  int mostWaiting() const { return options_.searches.inAll + options_.hashesAtOnce + options_.hashesWaiting; }

  /// A search for that account, which is handed the token that tells it to stop. Refused at once when the account
  /// or the server has as many under way as it may, and when it was stopped: its request has learned nothing.
  template <std::invocable<std::stop_token> Work>
  auto search(Id account, Work&& work) {
    const SearchSlots::Slot slot = required(searchSlots_.take(account), Refusal::Busy);
    try {
      auto searched = searches_.run([&] {
        if (options_.onSearch) options_.onSearch();
        return work(stopping_.get_token());
      });
      return required(std::move(searched), Refusal::Busy);
    } catch (const SearchStopped&) {
      throw Refusal::Busy;
    }
  }

  /// A request's place among those who hash, which it takes before it reads anything, so that a request that would
  /// be refused for want of room costs nothing. Nothing when as many hold one as may wait, or after a stop.
  using HashPlace = WorkPool::Place;
  std::optional<HashPlace> hashPlace() { return hashes_.reserve(); }

  /// A password hash or its check, once a thread is free for it. Refused when the server stopped before it started.
  template <std::invocable Work>
  auto hash(const HashPlace& place, Work&& work) {
    auto hashed = hashes_.run(place, [&] {
      if (options_.onHash) options_.onHash();
      return work();
    });
    return required(std::move(hashed), Refusal::Busy);
  }

  /// Stops every search under way at its next step, and refuses every later one and every hash that has not started,
  /// so that the requests under way end soon; the hashes under way finish. Any thread may call it.
  void stop() {
    stopping_.request_stop();
    searches_.stop();
    hashes_.stop();
  }

 private:
  const Options options_;
  std::stop_source stopping_;
  SearchSlots searchSlots_;
  WorkPool searches_;
  WorkPool hashes_;
};

}  // namespace solvane::server
