#pragma once

#include <cstddef>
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
  /// How many positions it may search.
  std::uint64_t searchNodes = 0;
  /// The server's, where searches and password hashes run.
  SlowWork* slowWork = nullptr;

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
  /// hashes, but never for a search, and is refused at once when too many wait already.
  auto hash(auto&& work) {
    return aside([&] { return slowWork->hash(work); });
  }

 private:
  /// Gives the turn away for as long as it lives, and takes it back however the work ends, so that whatever runs
  /// afterwards, a handler that caught the work's failure too, runs in a transaction.
  class Aside {
   public:
    explicit Aside(Transaction& transaction) : transaction_(transaction) { transaction_.suspend(); }
    Aside(const Aside&) = delete;
    Aside& operator=(const Aside&) = delete;
    ~Aside() { transaction_.resume(); }

   private:
    Transaction& transaction_;
  };

  /// Runs the work with the turn at the database given to other requests.
  auto aside(auto&& work) {
    const Aside aside(transaction);
    return work();
  }
};

}  // namespace solvane::server
