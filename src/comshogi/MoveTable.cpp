/*
 * Fills a MoveTable by asking Koma's geometry about each target square, for each owner, start
 * square and promotion state, and once per owner for the hand. Ranks are the outer loop and files
 * the inner one, which fixes the order of the lists.
 */
#include "comshogi/MoveTable.h"

#include "comshogi/Koma.h"
#include "comshogi/ShogiUtil.h"

namespace solvane {
namespace {

using namespace ShogiConst;

MoveList movesOf(int kkn, Xybn xybn, MoveTable::Use use) {
  Koma koma{.kkn = kkn};
  koma.placeByXybn(xybn);
  MoveList moves;
  for (int y = 1; y <= BANY; ++y) {
    const bool mustPromote = ShogiUtil::isNotProgressByKomaAndActionNari(koma, y, ACTION_FUNARI);
    // getXyxynByNextXyn does not ask whether the piece is promoted already, so that is tested
    // here.
    const bool listsPromotion = !xybn.isPromoted() && (mustPromote || use == MoveTable::Use::Play);
    for (int x = 1; x <= BANX; ++x) {
      if (!koma.isMovableByXy(x, y)) continue;
      // A drop to a rank that mustPromote covers gets no entry: the plain move is skipped, and a
      // promotion from the hand comes back empty.
      if (!mustPromote) moves.push_back(koma.getXyxynByNextXyn(x, y, ACTION_FUNARI));
      const Xyxyn promotion = koma.getXyxynByNextXyn(x, y, ACTION_NARI);
      if (listsPromotion && !promotion.empty()) moves.push_back(promotion);
    }
  }
  return moves;
}

}  // namespace

MoveTable::MoveTable(int kkn, Use use) : hand_(Xy::hand(kkn)), hasDrops_(kkn != KOMA_KIND_GYOKU || use == Use::Value) {
  for (int b : {KOMA_SENTE, KOMA_GOTE}) {
    for (int square = 0; square < kSquareCount; ++square) {
      onBoard_[b][false][square] = movesOf(kkn, {squareAt(square), b, NARI_FUNARI}, use);
      onBoard_[b][true][square] = movesOf(kkn, {squareAt(square), b, NARI_NARI}, use);
    }
    if (hasDrops_) drops_[b] = movesOf(kkn, {hand_, b, NARI_FUNARI}, use);
  }
}

}  // namespace solvane
