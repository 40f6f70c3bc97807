/*
 * Decides whether the side to move is mated, and supplies the tests for capturing a checker or
 * blocking its line. `isCheckmateForValue` works by elimination: king moves first, then the number
 * of checkers, then capture, then interposing. Blocking with a pawn drop asks in turn whether that
 * drop mates, so these methods call each other recursively. Each such level has put one more pawn
 * from a hand on the board, which bounds the depth.
 */
#include <algorithm>

#include "comshogi/Ban.h"
#include "comshogi/DiagnosticLog.h"
#include "comshogi/ShogiUtil.h"
#include "comshogi/Squares.h"

namespace solvane {
namespace {

using namespace ShogiConst;

void traceStep(int step) {
  // Step 3 writes "-3-". If that is the last marker, the king had no move but was not in check.
  if (TRACE_CHECK_FLG) DiagnosticLog::write(std::string{'-', digitOf(step), '-'});
}

}  // namespace

bool Ban::isCheckmateForResign() const { return getAbleHands().empty(); }

bool Ban::isCheckmateForValue() const {
  traceStep(1);
  const Koma* gyoku = getGyokuOnBoard(b);
  if (!gyoku) return false;
  traceStep(2);
  if (!getAbleHandsByKomaWithoutFinPoan(gyoku).empty()) return false;
  traceStep(3);
  const KomaList checkers = getCheckKomasByGyoku(*gyoku);
  if (checkers.empty()) return false;
  traceStep(4);
  // The king cannot move, and no single capture or interposition answers two checkers.
  if (checkers.size() > 1) return true;
  traceStep(5);
  const Koma& checker = *checkers.front();
  // Captures by the king were already among its moves above, so only the other pieces are asked.
  if (isAttackByTarget(checker)) return false;
  traceStep(6);
  if (!ShogiUtil::isJumpByKkn(checker.kkn)) return true;
  traceStep(7);
  return !isObstruction(checker.xy(), gyoku->xy());
}

bool Ban::isCheckmateByXyxyn(Xyxyn move) const { return after(move).isCheckmateForValue(); }

bool Ban::isCheckmateForResignByXyxyn(Xyxyn move) const { return after(move).isCheckmateForResign(); }

bool Ban::isCheckmateByXyxynForFinPoan(Xyxyn move) const {
  const Ban next = after(move);
  if (DiagnosticLog::isOn()) {
    DiagnosticLog::write("tc = " + std::to_string(tc));
    DiagnosticLog::write("b = " + std::to_string(next.b));
  }
  return next.isCheckmateForValue();
}

KomaList Ban::getCheckKomasByGyoku(const Koma& gyoku) const {
  KomaList checkers;
  if (!gyoku.isOnBoard()) return checkers;
  for (const Koma& koma : pieces()) {
    // Checkers are the enemies of the side to move, whoever owns `gyoku`, so pass that side's
    // king.
    if (koma.b != b && koma.isOnBoard() && isMovableByKomaAndXyForValue(koma, gyoku.xy().x(), gyoku.xy().y())) {
      checkers.push_back(&koma);
    }
  }
  return checkers;
}

bool Ban::isAttackByTarget(const Koma& target) const {
  if (target.b == b) return false;
  return std::ranges::any_of(piecesButKings(), [&](const Koma& koma) {
    // A pinned piece does not count. Promotion is left out because it cannot change whether the
    // own king is exposed.
    return koma.b == b && isCheckByKoma(target, koma) && !isFreeCheckByXyxyn({koma.xy(), target.xy(), ACTION_FUNARI});
  });
}

bool Ban::isMovableByKnAndXy(int kn, int x, int y) const {
  const Koma& koma = getKomaByKn(kn);
  if (koma.b != b || !isSquare(x, y) || !isMovableByKnAndXyForCheck(kn, x, y)) return false;
  const Xyxyn move(koma.xy(), Xy::at(x, y), ACTION_FUNARI);
  // The reach test above comes first because each of these rules plays the move on a copy of the
  // board.
  if (isNifuByXyxyn(move) || isFreeCheckByXyxyn(move)) return false;
  return !move.isPawnDrop() || !isCheckmateByXyxynForFinPoan(move);
}

bool Ban::isObstruction(Xy from, Xy to) const {
  return anySquareBetween(from.x(), from.y(), to.x(), to.y(),
                          [this](int x, int y) { return isObstructionAnyKoma(x, y); });
}

bool Ban::isObstructionAnyKoma(int x, int y) const {
  Xybn lastDropped;
  for (const Koma& koma : piecesButKings()) {
    if (koma.b != b) continue;
    if (koma.isKomadai()) {
      // Equal pieces in hand have the same code and the same drops. Numbers run kind by kind, so
      // remembering the last code is enough: of three pawns in hand, one is tried.
      if (koma.xybn == lastDropped) continue;
      lastDropped = koma.xybn;
    }
    if (isMovableByKnAndXy(koma.kn, x, y)) return true;
  }
  return false;
}

}  // namespace solvane
