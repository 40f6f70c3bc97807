#pragma once

#include <array>
#include <concepts>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "comshogi/ShogiConst.h"

namespace solvane {

/// What `digitValue` gives for a character that is no digit.
inline constexpr int kNoDigit = -1;

constexpr int digitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : kNoDigit; }
/// "?" for a number that is no digit.
constexpr char digitOf(int value) { return value >= 0 && value <= 9 ? static_cast<char>('0' + value) : '?'; }

constexpr bool isSquare(int x, int y) { return x >= 1 && x <= ShogiConst::BANX && y >= 1 && y <= ShogiConst::BANY; }

/// A text of at most `N` characters, held by value. Longer text is cut; a missing character reads as '\0'.
template <std::size_t N>
class Code {
 public:
  constexpr Code() = default;
  constexpr Code(std::string_view text) {
    for (std::size_t i = 0; i < N && i < text.size(); ++i) chars_[i] = text[i];
  }
  constexpr Code(const char* text) : Code(std::string_view(text)) {}
  Code(const std::string& text) : Code(std::string_view(text)) {}
  template <std::same_as<char>... Chars>
  requires(sizeof...(Chars) == N) constexpr Code(Chars... chars) : chars_{chars...} {}

  constexpr char operator[](std::size_t index) const { return chars_[index]; }
  constexpr bool empty() const { return chars_[0] == '\0'; }
  /// Valid as long as this code is.
  constexpr std::string_view view() const {
    std::size_t size = 0;
    while (size < N && chars_[size] != '\0') ++size;
    return {chars_.data(), size};
  }
  std::string str() const { return std::string(view()); }

  friend constexpr bool operator==(const Code& a, const Code& b) {
    return std::string_view(a.chars_.data(), N) == std::string_view(b.chars_.data(), N);
  }
  template <class Traits>
  friend std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& out, const Code& code) {
    return out << code.view();
  }

 private:
  std::array<char, N> chars_{};
};

/// Where a piece is: file and rank ("55"), "0" and the kind in a hand ("07"), or "XX" out of play.
struct Xy : Code<2> {
  using Code::Code;
  static constexpr Xy at(int x, int y) { return {digitOf(x), digitOf(y)}; }
  static constexpr Xy hand(int kkn) { return at(0, kkn); }

  constexpr int x() const { return digitValue((*this)[0]); }
  constexpr int y() const { return digitValue((*this)[1]); }
  constexpr bool isOnBoard() const { return isOneToNine((*this)[0]) && isOneToNine((*this)[1]); }
  constexpr bool isInHand() const { return (*this)[0] == '0'; }
  constexpr bool isOutOfPlay() const { return (*this)[0] == 'X'; }

 private:
  static constexpr bool isOneToNine(char c) { return c >= '1' && c <= '9'; }
};

/// A piece code: the place, the owner and the promotion digit. "2302" is a promoted sente piece on 23.
struct Xybn : Code<4> {
  using Code::Code;
  constexpr Xybn(Xy xy, int b, char nari) : Code(xy[0], xy[1], digitOf(b), nari) {}

  constexpr Xy xy() const { return {(*this)[0], (*this)[1]}; }
  constexpr int b() const { return digitValue((*this)[2]); }
  constexpr char nari() const { return (*this)[3]; }
  constexpr bool isPromoted() const { return nari() == ShogiConst::NARI_NARI; }

  /// The second character may be any digit in a hand, where the piece number tells the kind.
  constexpr bool isWellFormed() const {
    const Xy place = xy();
    const bool placed =
        place.isOnBoard() || place == "XX" || ((place.isInHand() || place.isOutOfPlay()) && place.y() != kNoDigit);
    return placed && (b() == ShogiConst::KOMA_SENTE || b() == ShogiConst::KOMA_GOTE) &&
           (isPromoted() || nari() == ShogiConst::NARI_FUNARI);
  }
};

/// A move string: from, to and the promotion flag. "34231" promotes on 23; "01550" drops a pawn on 55.
struct Xyxyn : Code<5> {
  using Code::Code;
  constexpr Xyxyn(Xy from, Xy to, char action) : Code(from[0], from[1], to[0], to[1], action) {}

  constexpr Xy from() const { return {(*this)[0], (*this)[1]}; }
  constexpr Xy to() const { return {(*this)[2], (*this)[3]}; }
  constexpr char action() const { return (*this)[4]; }
  constexpr bool promotes() const { return action() == ShogiConst::ACTION_NARI; }
  constexpr bool isDrop() const { return from().isInHand(); }
  constexpr bool isPawnDrop() const { return from() == Xy::hand(ShogiConst::KOMA_KIND_FU); }
};

using MoveList = std::vector<Xyxyn>;

/// A position string is the 40 piece codes in the order of their numbers, each followed by "_".
inline constexpr std::size_t kCsvEntrySize = 5;

}  // namespace solvane
