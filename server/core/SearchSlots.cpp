/*
 * Counts the searches under way per account and in all under one mutex; `take` raises both counts,
 * and the slot last moved to lowers them.
 */
#include "core/SearchSlots.h"

#include <utility>

namespace solvane::server {

SearchSlots::Slot::Slot(Slot&& other) noexcept
    : owner_(std::exchange(other.owner_, nullptr)), account_(other.account_) {}

SearchSlots::Slot::~Slot() {
  if (owner_) owner_->giveBack(account_);
}

std::optional<SearchSlots::Slot> SearchSlots::take(Id account) {
  const std::scoped_lock lock(mutex_);
  int& own = byAccount_[account];
  if (own >= limits_.perAccount || inAll_ >= limits_.inAll) {
    // The lookup above made a zero entry, which a refused account would leave behind.
    if (own == 0) byAccount_.erase(account);
    return std::nullopt;
  }
  ++own;
  ++inAll_;
  return Slot(*this, account);
}

void SearchSlots::giveBack(Id account) {
  const std::scoped_lock lock(mutex_);
  --inAll_;
  if (--byAccount_[account] == 0) byAccount_.erase(account);
}

}  // namespace solvane::server
