#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Database.h"
#include "core/Refusal.h"
#include "core/SlowWork.h"
#include "core/Time.h"
#include "core/Transaction.h"
#include "util/FormVars.h"

namespace solvane::server {

/// What a handler works with. A reader that meets a missing or malformed value refuses the request.
struct Request {
  Database& db;
  Transaction& transaction;
  /// When the request arrived.
  Time now;
  /// The same, on the steady clock: what must not change when the wall clock is set is measured by it.
  SteadyTime steadyNow;
  FormVars form;
  /// The part of the path that the route's "*" stands for.
  std::string pathTail;
  /// The owner of the session key; 0 on a route that needs none.
  Id userId = 0;
  /// The key that made `userId` the sender, which must still be the sender's whenever the turn comes back.
  std::optional<std::string> sessionKey;
  /// How many positions it may search.
  std::uint64_t searchNodes = 0;
  /// The server's, where searches and password hashes run.
  SlowWork* slowWork = nullptr;
  /// Taken before the transaction began, on a route that hashes passwords.
  const SlowWork::HashPlace* hashPlace = nullptr;

  int number(std::string_view key, int low, int high) const;
  /// An id or a page: a whole number from 1 up.
  int positive(std::string_view key) const;
  int positiveInPath() const;
  /// An id where 0 stands for none.
  int idOrZero(std::string_view key) const;

  /// Free text that was percent-encoded before it went into the form.
  std::string text(std::string_view key, std::size_t maxCharacters) const;
  /// Free text that went into the form as it was typed.
  std::string typedText(std::string_view key, std::size_t maxCharacters) const;

  /// Searches while other requests are served, and returns the result. Call it before the first write and keep the
  /// work away from the database: whatever was read before may have changed afterwards. The work is handed the
  /// token that tells its search to stop. When the player or the server has no room for another search, the
  /// request is refused at once, and so it is when the server stops its searches.
  auto search(auto&& work) {
    return aside([&] { return slowWork->search(userId, work); });
  }

  /// Hashes a password, or checks one against its hash, in the same way. The request waits for its turn among the
  /// hashes, in the place that its route took, but never for a search.
  auto hash(auto&& work) {
    if (!hashPlace) throw std::logic_error("a route that hashes passwords takes its place before it begins");
    return aside([&] { return slowWork->hash(*hashPlace, work); });
  }

 private:
  /// Runs the work with the turn at the database given to other requests, and takes the turn back however the work
  /// ends, so that whatever runs afterwards, a handler that caught the work's failure too, runs in a transaction.
  /// When the turn cannot be taken back, or the sender's session ended meanwhile, the request fails with that in
  /// place of the work's result or failure.
  auto aside(auto&& work) {
    transaction.suspend();
    std::optional<decltype(work())> result;
    std::exception_ptr failure;
    try {
      result.emplace(work());
    } catch (...) {
      failure = std::current_exception();
    }
    takeTurnBack();
    if (failure) std::rethrow_exception(failure);
    return std::move(*result);
  }

  void takeTurnBack();
};

}  // namespace solvane::server
