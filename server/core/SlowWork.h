#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "core/Database.h"
#include "core/Refusal.h"
#include "core/Rules.h"
#include "core/SearchSlots.h"
#include "core/WorkPool.h"

namespace solvane::server {

/// Where the slow work of a server's requests runs: searches on threads of their own, as many as may search at once,
/// and password hashes on others, so that a login never waits on a search. Any thread may use it.
class SlowWork {
 public:
  struct Options {
    SearchSlots::Limits searches{rules::kSearchesPerAccount, rules::kSearchesAtOnce};
    int hashesAtOnce = rules::hashesAtOnce(std::thread::hardware_concurrency());
    /// How long a hash waits for a thread before its request is refused.
    std::chrono::milliseconds hashWait = rules::kHashWait;
    /// Called on a search's thread as the search starts, so that a test can hold searches under way.
    std::function<void()> onSearch;
  };

  explicit SlowWork(Options options)
      : options_(std::move(options)),
        searchSlots_(options_.searches),
        searches_(options_.searches.inAll),
        hashes_(options_.hashesAtOnce) {}

  /// A search for that account. Refused at once when the account or the server has as many under way as it may.
  template <std::invocable Work>
  auto search(Id account, Work&& work) {
    const SearchSlots::Slot slot = required(searchSlots_.take(account), Refusal::Busy);
    return searches_.run([&] {
      if (options_.onSearch) options_.onSearch();
      return work();
    });
  }

  /// A password hash or its check. Refused when no hash thread comes free within the wait.
  template <std::invocable Work>
  auto hash(Work&& work) {
    return required(hashes_.runWithin(options_.hashWait, work), Refusal::Busy);
  }

 private:
  const Options options_;
  SearchSlots searchSlots_;
  WorkPool searches_;
  WorkPool hashes_;
};

}  // namespace solvane::server
