#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solvane {

inline constexpr int kPieceCount = 40;
inline constexpr int kBoardSide = 9;

/// The four digits of an `xybn`. In a hand the file is 0 and the second digit is a kind, or 0 in the saved form.
struct PieceCode {
  int file = 0;
  int rank = 0;
  bool gote = true;
  bool promoted = false;

  /// Nothing for text that is no code of a piece in play.
  static std::optional<PieceCode> parse(std::string_view xybn);
  /// The same, with a piece of the defender's hand in place of nothing.
  static PieceCode of(std::string_view xybn) { return parse(xybn).value_or(PieceCode{}); }
  std::string text() const;

  bool inHand() const { return file == 0; }
  bool standsOn(int x, int y) const { return !inHand() && file == x && rank == y; }
};

/// Whether a position string is fit to be laid out: 40 codes, or 39 without the second king, and no two on a square.
bool isPositionString(std::string_view csv);

}  // namespace solvane
