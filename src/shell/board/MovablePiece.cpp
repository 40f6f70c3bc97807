/*
 * Answers shogi's movement questions from a piece's code: which squares its kind reaches, where it
 * would be stuck, and whether a move may promote. isMovable picks the rule for the kind, and the
 * rules measure the target through offsetTo, which turns the board to the owner's view so that one
 * rule serves both sides. Only the sliding kinds ask isBlockedTo, which a derived class supplies;
 * isAnyBetween offers the walk for such an answer.
 */
#include "shell/board/MovablePiece.h"

#include <algorithm>
#include <cstdlib>

#include "shell/SolvaneUtil.h"

namespace solvane {

using namespace SolvaneConst;

bool MovablePiece::isMovable(int file, int rank) const {
  const auto now = PieceCode::parse(xybn);
  if (!now || now->standsOn(file, rank)) return false;
  // A drop may go to any rank where the piece is not stuck. This must come before the kind rules,
  // which measure from a square that a hand piece does not have.
  if (now->inHand()) return !isNotProgress(rank);
  // Relies on the kinds that turn into a gold being numbered below KOMA_KIND_KIN. A promoted rook
  // or bishop goes on to the switch, since its own rule adds the extra steps.
  if (now->promoted && komaKindNumber < KOMA_KIND_KIN) return isMovableKin(file, rank);

  switch (komaKindNumber) {
    case KOMA_KIND_FU: return isMovableFu(file, rank);
    case KOMA_KIND_KYO: return isMovableKyo(file, rank);
    case KOMA_KIND_KEI: return isMovableKei(file, rank);
    case KOMA_KIND_GIN: return isMovableGin(file, rank);
    case KOMA_KIND_KIN: return isMovableKin(file, rank);
    case KOMA_KIND_HISHA: return isMovableHisha(file, rank);
    case KOMA_KIND_KAKU: return isMovableKaku(file, rank);
    case KOMA_KIND_GYOKU:
    case KOMA_KIND_OU: return isMovableGyoku(file, rank);
    default: return false;
  }
}

bool MovablePiece::isNotProgress(int rank) const {
  // Sente moves toward rank 1 and gote toward rank 9. A sente knight on rank 2 has one rank ahead,
  // less than the two it jumps, so it would be stuck; so would a gote knight on rank 8.
  const int ranksAhead = code().gote ? kBoardSide - rank : rank - 1;
  if (komaKindNumber == KOMA_KIND_KEI) return ranksAhead < 2;
  return (komaKindNumber == KOMA_KIND_FU || komaKindNumber == KOMA_KIND_KYO) && ranksAhead < 1;
}

MovablePiece::Offset MovablePiece::offsetTo(int file, int rank) const {
  const PieceCode now = code();
  // Forward is positive toward the opponent: sente from rank 7 to 6 and gote from rank 3 to 4 both
  // give 1.
  return {std::abs(file - now.file), now.gote ? rank - now.rank : now.rank - rank};
}

bool MovablePiece::isMovableFu(int file, int rank) const {
  const auto [aside, forward] = offsetTo(file, rank);
  return aside == 0 && forward == 1;
}

bool MovablePiece::isMovableKyo(int file, int rank) const {
  const auto [aside, forward] = offsetTo(file, rank);
  return aside == 0 && forward > 0 && !isBlockedTo(file, rank);
}

bool MovablePiece::isMovableKei(int file, int rank) const {
  const auto [aside, forward] = offsetTo(file, rank);
  // The knight jumps, so nothing between is asked about.
  return aside == 1 && forward == 2;
}

bool MovablePiece::isMovableGin(int file, int rank) const {
  const auto [aside, forward] = offsetTo(file, rank);
  // The three squares in front, and the two diagonals behind.
  return (aside <= 1 && forward == 1) || (aside == 1 && forward == -1);
}

bool MovablePiece::isMovableKin(int file, int rank) const {
  const auto [aside, forward] = offsetTo(file, rank);
  // A king's step without the two diagonals behind.
  return isMovableGyoku(file, rank) && !(aside == 1 && forward == -1);
}

bool MovablePiece::isMovableHisha(int file, int rank) const {
  const auto [aside, forward] = offsetTo(file, rank);
  // The promoted piece gains the king's steps. A neighbouring square has nothing in between, so
  // this needs no blocking test.
  if (code().promoted && isMovableGyoku(file, rank)) return true;
  // Exactly one offset must be zero, which also refuses the piece's own square, where both are.
  return (aside == 0) != (forward == 0) && !isBlockedTo(file, rank);
}

bool MovablePiece::isMovableKaku(int file, int rank) const {
  const auto [aside, forward] = offsetTo(file, rank);
  if (code().promoted && isMovableGyoku(file, rank)) return true;
  return aside > 0 && aside == std::abs(forward) && !isBlockedTo(file, rank);
}

bool MovablePiece::isMovableGyoku(int file, int rank) const {
  const auto [aside, forward] = offsetTo(file, rank);
  return std::max(aside, std::abs(forward)) == 1;
}

bool mayPromote(std::string_view xybn, int kind, int targetRank) {
  constexpr int kZoneRanks = 3;
  const PieceCode origin = PieceCode::of(xybn);
  if (origin.inHand() || origin.promoted || !SolvaneUtil::isNarikomaKind(kind)) return false;
  // The zone is the three far ranks: 1 to 3 for sente, 7 to 9 for gote.
  const auto inZone = [&origin](int rank) { return origin.gote ? rank > kBoardSide - kZoneRanks : rank <= kZoneRanks; };
  // Leaving the zone counts as well as entering it: sente may promote when going from rank 3 to 4.
  return inZone(origin.rank) || inZone(targetRank);
}

bool isAnyBetween(std::string_view xybn, int file, int rank, const std::function<bool(int, int)>& isOccupied) {
  const auto from = PieceCode::parse(xybn);
  if (!from) return false;
  const int fileStep = (file > from->file) - (file < from->file);
  const int rankStep = (rank > from->rank) - (rank < from->rank);
  // From file 2, rank 8 to file 2, rank 3 the distance is 5, so ranks 7, 6, 5 and 4 are asked
  // about. The target must lie on a line or diagonal, or the walk misses it; the sliding rules
  // check that first. The cap keeps the loop short for a target far off the board.
  const int distance = std::min(kBoardSide, std::max(std::abs(file - from->file), std::abs(rank - from->rank)));
  for (int step = 1; step < distance; ++step) {
    if (isOccupied(from->file + step * fileStep, from->rank + step * rankStep)) return true;
  }
  return false;
}

}  // namespace solvane
