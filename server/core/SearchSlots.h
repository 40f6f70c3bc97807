#pragma once

#include <map>
#include <mutex>
#include <optional>

#include "core/Database.h"

namespace solvane::server {

/// Counts the searches under way, so that a new one starts only while its account and the server have room for it.
/// Any thread may use it.
class SearchSlots {
 public:
  struct Limits {
    int perAccount;
    int inAll;
  };

  /// Held for as long as a search runs.
  class Slot {
   public:
    Slot(Slot&& other) noexcept;
    Slot& operator=(Slot&&) = delete;
    ~Slot();

   private:
    friend class SearchSlots;
    Slot(SearchSlots& owner, Id account) : owner_(&owner), account_(account) {}

    SearchSlots* owner_;
    Id account_;
  };

  explicit SearchSlots(Limits limits) : limits_(limits) {}

  /// Nothing when the account or the server has as many searches under way as it may.
  std::optional<Slot> take(Id account);

 private:
  void giveBack(Id account);

  const Limits limits_;
  std::mutex mutex_;
  std::map<Id, int> byAccount_;
  int inAll_ = 0;
};

}  // namespace solvane::server
