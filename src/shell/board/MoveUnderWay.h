#pragma once

#include <string>

namespace solvane {

/// The move that the player is making on a board of Piece clips: from the press on a piece, through the square that it
/// goes to, to the answer to the promotion prompt.
template <class Piece>
struct MoveUnderWay {
  bool komaSelectionFlg = false;
  /// The selected piece's code as it was when selected, which makes it the origin of the move.
  std::string selectionXybn;
  int selectionKomaNumber = 0;
  int selectionKomaKindNumber = 0;
  Piece* selectionKoma = nullptr;
  /// The piece that a take-back selects again.
  Piece* oldSelectionKoma = nullptr;
  /// The target of the move.
  int selectionX = 0;
  int selectionY = 0;
  bool naruFlg = false;
  /// The position before the move, for taking it back.
  std::string tmpCsv;
};

}  // namespace solvane
