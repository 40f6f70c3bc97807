#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "solver/Piece.h"

namespace solvane::server {

/// A number of plies that stands for "however many it takes".
inline constexpr int kAnyLength = 30000;

/// What is known about mating a position within some number of plies.
struct Proof {
  static constexpr std::uint32_t kInfinite = 1u << 30;

  /// How many more positions must be solved, at a guess, to show a mate and to show that there is none.
  std::uint32_t toMate = 1;
  std::uint32_t toEscape = 1;
  /// A mate needs no more than this in the attacker's hand; an escape holds against anything up to this.
  Hand hand;
  /// A mate takes no longer than this; an escape lasts longer than this.
  int plies = 0;
  /// The escape counts on a repetition, so it is only a claim, and never enters the table.
  bool repeats = false;

  static Proof mate(Hand hand, int plies) { return {0, kInfinite, hand, plies}; }
  static Proof escape(Hand hand, int plies) { return {kInfinite, 0, hand, plies}; }
  static Proof repetition(Hand hand) { return {kInfinite, 0, hand, kAnyLength, true}; }

  bool isMate() const { return toMate == 0; }
  bool isEscape() const { return toEscape == 0; }
  bool isSettled() const { return isMate() || isEscape(); }
};

/// The transposition table. A settled result also answers for every hand and length that it dominates. The table
/// grows as it fills, up to its size, and from then on forgets what was cheapest to find.
class ProofTable {
 public:
  /// A power of two, at 36 bytes each: the largest comes to 72 MB.
  static constexpr std::size_t kLargestEntries = 1u << 21;

  explicit ProofTable(std::size_t maxEntries = kLargestEntries) : maxEntries_(maxEntries) {}

  std::optional<Proof> find(std::uint64_t boardKey, Hand hand, int plies) const;
  /// Keeps the result of a search of that position and length, which took `work` nodes.
  void store(std::uint64_t boardKey, Hand hand, int plies, const Proof& proof, std::uint64_t work);

 private:
  static constexpr std::uint32_t kNone = ~0u;
  static constexpr std::size_t kFirstBuckets = 256;

  struct Entry {
    std::uint64_t boardKey;
    Hand hand;
    std::uint32_t toMate;
    std::uint32_t toEscape;
    std::uint32_t next;  ///< In the same bucket.
    std::uint16_t plies;
    std::uint16_t work;

    bool settles(Hand asked, int askedPlies) const;
    bool isAbout(Hand asked, int askedPlies) const { return hand == asked && plies == askedPlies; }
  };

  std::size_t bucketOf(std::uint64_t boardKey) const { return (boardKey ^ (boardKey >> 32)) & (buckets_.size() - 1); }
  void link(std::uint32_t index);
  void makeRoom();

  std::size_t maxEntries_;
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> buckets_ = std::vector<std::uint32_t>(kFirstBuckets, kNone);
};

}  // namespace solvane::server
