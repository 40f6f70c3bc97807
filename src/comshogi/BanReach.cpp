/*
 * Answers who stands on a square and whether a piece can get to one on the current board.
 * Occupancy tests feed the path test, which in turn feeds the move tests. The ForAbles test looks
 * at occupancy and leaves the geometry to its caller, while the ForValue tests check the geometry
 * themselves.
 */
#include <algorithm>

#include "comshogi/Ban.h"
#include "comshogi/ShogiUtil.h"
#include "comshogi/Squares.h"

namespace solvane {

bool Ban::isExistAnyKoma(int x, int y) const { return isSquare(x, y) && getSelectionKomaByXy(Xy::at(x, y)); }

bool Ban::isMineKomaByXyb(int x, int y, int owner) const {
  return isSquare(x, y) && getSelectionKomaByXyb(Xy::at(x, y), owner);
}

bool Ban::isEnemyKomaByXyb(int x, int y, int owner) const {
  const Xy square = Xy::at(x, y);
  return isSquare(x, y) &&
         std::ranges::any_of(pieces(), [&](const Koma& koma) { return koma.xy() == square && koma.b != owner; });
}

bool Ban::isKomaExistBetween(Xy from, Xy to) const {
  return anySquareBetween(from.x(), from.y(), to.x(), to.y(), [this](int x, int y) { return isExistAnyKoma(x, y); });
}

bool Ban::isPathBlocked(const Koma& koma, int x, int y) const {
  const auto isTaken = [this](int file, int rank) { return isExistAnyKoma(file, rank); };
  return ShogiUtil::isJumpByKkn(koma.kkn) && anySquareBetween(koma.xy().x(), koma.xy().y(), x, y, isTaken);
}

bool Ban::isMovableByKnAndXyForCheck(int kn, int x, int y) const {
  return getKomaByKn(kn).isMovableByXyFromCache(x, y) &&
         isMovableByKnAndXyForAbles(kn, x, y, ShogiConst::ACTION_FUNARI);
}

bool Ban::isMovableByKnAndXyForAbles(int kn, int x, int y, char /*action*/) const {
  const Koma& koma = getKomaByKn(kn);
  // An empty code also passes isKomadai(), so without this test the empty piece would count as
  // droppable on a vacant square.
  if (koma.xybn.empty()) return false;
  if (koma.isKomadai()) return !isExistAnyKoma(x, y);
  return !isMineKomaByXyb(x, y, koma.b) && !isPathBlocked(koma, x, y);
}

bool Ban::isMovableByKnAndXyForValue(int kn, int x, int y) const {
  return isMovableByKomaAndXyForValue(getKomaByKn(kn), x, y);
}

bool Ban::isMovableByKomaAndXyForValue(const Koma& koma, int x, int y) const {
  if (koma.xybn.empty() || !koma.isMovableByXyFromCache(x, y)) return false;
  // A target held by the piece's own side is accepted here, which lets the value code count that
  // piece as defended.
  return koma.isKomadai() ? !isExistAnyKoma(x, y) : !isPathBlocked(koma, x, y);
}

}  // namespace solvane
