#pragma once

#include <array>
#include <cstdint>

namespace solvane::server {

/// Numbered as the engine's owners: sente attacks.
enum Side : std::uint8_t { kAttacker, kDefender };
constexpr Side opponentOf(Side side) { return side == kAttacker ? kDefender : kAttacker; }

/// Numbered as the engine's kinds.
enum Kind : std::uint8_t { kNoKind, kPawn, kLance, kKnight, kSilver, kGold, kRook, kBishop, kKing };
inline constexpr std::array kHandKinds{kPawn, kLance, kKnight, kSilver, kGold, kRook, kBishop};

/// What stands on a square. As constructed, nothing.
class Piece {
 public:
  static constexpr int kIndexCount = 64;

  constexpr Piece() = default;
  constexpr Piece(Side side, Kind kind, bool promoted = false)
      : bits_(kind | (promoted ? kPromotedBit : 0) | (side == kDefender ? kDefenderBit : 0)) {}

  constexpr explicit operator bool() const { return bits_ != 0; }
  constexpr Kind kind() const { return static_cast<Kind>(bits_ & (kPromotedBit - 1)); }
  constexpr Side side() const { return bits_ & kDefenderBit ? kDefender : kAttacker; }
  constexpr bool isPromoted() const { return bits_ & kPromotedBit; }
  constexpr bool canPromote() const { return !isPromoted() && kind() != kGold && kind() != kKing; }
  constexpr bool isMajor() const { return kind() == kRook || kind() == kBishop; }
  constexpr bool slides() const { return isMajor() || (kind() == kLance && !isPromoted()); }
  /// For tables.
  constexpr int index() const { return bits_; }

  constexpr Piece promoted() const { return {side(), kind(), true}; }
  /// The same piece of the other side. From a square it reaches just those from which this one reaches that square.
  constexpr Piece opposed() const { return {opponentOf(side()), kind(), isPromoted()}; }

  constexpr bool operator==(const Piece&) const = default;

 private:
  static constexpr int kPromotedBit = 16;
  static constexpr int kDefenderBit = 32;

  std::uint8_t bits_ = 0;
};

/// The pieces in one hand: a byte for each kind, so that two hands are compared in one subtraction.
class Hand {
 public:
  constexpr Hand() = default;

  constexpr bool empty() const { return bits_ == 0; }
  constexpr int count(Kind kind) const { return (bits_ >> (8 * kind)) & 0xff; }
  constexpr std::uint64_t bits() const { return bits_; }

  constexpr void add(Kind kind) { bits_ += one(kind); }
  /// Nothing happens when there is none.
  constexpr void remove(Kind kind) { bits_ -= count(kind) > 0 ? one(kind) : 0; }
  constexpr void set(Kind kind, int number) { bits_ += one(kind) * (number - count(kind)); }

  /// Whether this hand holds at least as many of every kind.
  constexpr bool covers(Hand other) const { return atLeast(other) == kTopBits; }
  /// The larger, or the smaller, count of each kind.
  constexpr Hand unitedWith(Hand other) const { return choose(atLeast(other), *this, other); }
  constexpr Hand sharedWith(Hand other) const { return choose(atLeast(other), other, *this); }

  friend constexpr Hand operator+(Hand a, Hand b) { return Hand(a.bits_ + b.bits_); }
  constexpr bool operator==(const Hand&) const = default;

 private:
  static constexpr std::uint64_t kTopBits = 0x8080808080808080;

  constexpr explicit Hand(std::uint64_t bits) : bits_(bits) {}
  static constexpr std::uint64_t one(Kind kind) { return std::uint64_t{1} << (8 * kind); }
  /// The top bit of each byte in which this hand has no fewer.
  constexpr std::uint64_t atLeast(Hand other) const { return ((bits_ | kTopBits) - other.bits_) & kTopBits; }
  static constexpr Hand choose(std::uint64_t topBits, Hand whereSet, Hand elsewhere) {
    const std::uint64_t mask = (topBits >> 7) * 0xff;
    return Hand((whereSet.bits_ & mask) | (elsewhere.bits_ & ~mask));
  }

  std::uint64_t bits_ = 0;
};

}  // namespace solvane::server
