/*
 * Stores search results in one array of entries, chained by index from hash buckets. find looks
 * for a result that settles the question and otherwise falls back on an open one. store replaces
 * an entry that the new result makes needless, or adds one, calling makeRoom first when there are
 * as many entries as buckets.
 */
#include "solver/ProofTable.h"

#include <algorithm>
#include <limits>

namespace solvane::server {

bool ProofTable::Entry::settles(Hand asked, int askedPlies) const {
  // A mate in 5 plies with a gold in hand also answers for gold and pawn within 7. An escape
  // carries over the other way, to smaller hands and shorter limits.
  if (toMate == 0) return plies <= askedPlies && asked.covers(hand);
  return toEscape == 0 && plies >= askedPlies && hand.covers(asked);
}

std::optional<Proof> ProofTable::find(std::uint64_t boardKey, Hand hand, int plies) const {
  std::optional<Proof> open;
  for (std::uint32_t index = buckets_[bucketOf(boardKey)]; index != kNone; index = entries_[index].next) {
    const Entry& entry = entries_[index];
    if (entry.boardKey != boardKey) continue;
    const Proof proof{entry.toMate, entry.toEscape, entry.hand, entry.plies};
    if (entry.settles(hand, plies)) return proof;
    // Kept only as a fallback, since a later entry in the chain may settle the question.
    if (entry.isAbout(hand, plies)) open = proof;
  }
  return open;
}

void ProofTable::store(std::uint64_t boardKey, Hand hand, int plies, const Proof& proof, std::uint64_t work) {
  const auto capped = [](std::uint64_t nodes) {
    return static_cast<std::uint16_t>(std::min<std::uint64_t>(nodes, std::numeric_limits<std::uint16_t>::max()));
  };
  if (proof.isSettled()) {
    hand = proof.hand;
    plies = proof.plies;
  }
  Entry fresh{boardKey, hand, proof.toMate, proof.toEscape, kNone, static_cast<std::uint16_t>(plies), capped(work)};

  // An entry that the new one makes needless gives up its place.
  for (std::uint32_t index = buckets_[bucketOf(boardKey)]; index != kNone; index = entries_[index].next) {
    Entry& old = entries_[index];
    if (old.boardKey != boardKey || !(old.isAbout(hand, plies) || fresh.settles(old.hand, old.plies))) continue;
    if (!proof.isSettled() && old.settles(hand, plies)) return;
    fresh.next = old.next;
    // The sum is capped, not wrapped: 65000 and 1000 give 65535, so costly work never looks cheap
    // to makeRoom.
    fresh.work = capped(work + old.work);
    old = fresh;
    return;
  }
  if (entries_.size() == buckets_.size()) makeRoom();
  entries_.push_back(fresh);
  link(entries_.size() - 1);
}

void ProofTable::link(std::uint32_t index) {
  std::uint32_t& head = buckets_[bucketOf(entries_[index].boardKey)];
  entries_[index].next = head;
  head = index;
}

void ProofTable::makeRoom() {
  for (int cheap = 1; entries_.size() > maxEntries_ * 2 / 3; cheap *= 2) {
    std::erase_if(entries_, [cheap](const Entry& entry) { return entry.work <= cheap; });
  }
  buckets_.assign(std::min(buckets_.size() * 2, maxEntries_), kNone);
  // Erasing shifts the indices, so each chain must be rebuilt from empty buckets.
  for (std::uint32_t index = 0; index < entries_.size(); ++index) link(index);
}

}  // namespace solvane::server
