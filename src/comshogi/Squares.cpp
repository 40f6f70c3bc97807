/*
 * Fills the tables of piece geometry that SquareTables hands out. The work is done once, at the
 * first call of instance(), and later calls return the same object.
 */
#include "comshogi/Squares.h"

#include <cstdlib>

#include "comshogi/Koma.h"

namespace solvane {
namespace {

using namespace ShogiConst;

SquareSet reachOf(int kkn, Xybn xybn) {
  Koma koma{.kkn = kkn};
  koma.placeByXybn(xybn);
  SquareSet squares;
  for (int to = 0; to < kSquareCount; ++to) squares[to] = koma.isMovableByXy(squareAt(to).x(), squareAt(to).y());
  return squares;
}

SquareSet squaresBetween(Xy from, Xy to) {
  const int files = std::abs(from.x() - to.x());
  const int ranks = std::abs(from.y() - to.y());
  SquareSet squares;
  // A knight's jump of 1 file and 2 ranks lies on no line and gets the empty set; without this
  // test the walk would collect unrelated squares.
  if (files != 0 && ranks != 0 && files != ranks) return squares;
  anySquareBetween(from.x(), from.y(), to.x(), to.y(), [&squares](int x, int y) {
    squares.set(squareIndex(Xy::at(x, y)));
    // False keeps the walk going up to the target, so from 11 to 44 it collects 22 and 33.
    return false;
  });
  return squares;
}

}  // namespace

const SquareTables& SquareTables::instance() {
  static const SquareTables tables;
  return tables;
}

SquareTables::SquareTables() {
  for (int from = 0; from < kSquareCount; ++from) {
    for (int to = 0; to < kSquareCount; ++to) between_[from][to] = squaresBetween(squareAt(from), squareAt(to));
    // Gold and king get promoted entries as well, so reach() has an answer for either flag with
    // every kind from 1 to 8.
    for (int kkn = KOMA_KIND_FU; kkn <= KOMA_KIND_GYOKU; ++kkn) {
      for (int b : {KOMA_SENTE, KOMA_GOTE}) {
        reach_[kkn - 1][b][false][from] = reachOf(kkn, {squareAt(from), b, NARI_FUNARI});
        reach_[kkn - 1][b][true][from] = reachOf(kkn, {squareAt(from), b, NARI_NARI});
      }
    }
  }
}

}  // namespace solvane
