#pragma once

#include <algorithm>

#include "shell/board/EdgeRankNames.h"
#include "shell/board/HandCounts.h"
#include "shell/board/PieceClip.h"
#include "util/Text.h"

// What every board does with its 40 piece clips.

namespace solvane {

/// Adds `prefix`1 to `prefix`40 to `holder`.
template <class Piece, class... Args>
Numbered<Piece> addPieces(Clip& holder, const std::string& prefix, const Frames& frames, Args&&... args) {
  return holder.addNumbered<Piece>(kPieceCount, {prefix, {}, frames}, {}, args...);
}

/// A piece without an entry goes to the defender's hand.
template <class Piece>
void layOut(const Numbered<Piece>& pieces, std::string_view csv) {
  std::vector<std::string> codes = split(csv, "_");
  codes.resize(kPieceCount);
  for (Piece& piece : pieces) {
    const std::string& code = codes[piece.komaNumber - 1];
    piece.setLocationFromXybn(code.empty() ? PieceCode{}.text() : code);
  }
}

template <class Piece>
std::string positionOf(const Numbered<Piece>& pieces) {
  std::string csv;
  for (const Piece& piece : pieces) csv += piece.xybn + "_";
  return csv;
}

/// Counts both hands afresh.
template <class Piece>
void countHands(const Numbered<Piece>& pieces, HandTally& sentePos, HandTally& gotePos) {
  sentePos = gotePos = {};
  for (const Piece& piece : pieces) {
    if (piece.code().inHand()) countHandPiece(piece.komaKindNumber, piece.xybn, sentePos, gotePos);
  }
}

/// The lowest-numbered piece on the square, or null.
template <class Piece>
Piece* pieceAt(const Numbered<Piece>& pieces, int file, int rank) {
  for (Piece& piece : pieces) {
    if (piece.standsOn(file, rank)) return &piece;
  }
  return nullptr;
}

/// Whether a piece in view stands on a square: one set aside off the stage keeps its code, but not its square.
template <class Piece>
Occupied occupancyOf(const Numbered<Piece>& pieces) {
  return [&pieces](int file, int rank) {
    return std::ranges::any_of(pieces, [&](const Piece& piece) {
      return piece.standsOn(file, rank) && piece.x < PieceClip::kOffStageX && piece.isShownInParent();
    });
  };
}

}  // namespace solvane
