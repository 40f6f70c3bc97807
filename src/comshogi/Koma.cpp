/*
 * Decides how a single piece moves, without looking at other pieces. Placing a code also derives
 * the owner and promotion fields from it. The tests by kind turn a target into an offset seen from
 * the owner, so one formula serves both sides. isMovableByXy picks the test, and the move tables
 * are built from its answers, so getNextMovables only has to look a list up.
 */
#include "comshogi/Koma.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "comshogi/KomaConst.h"
#include "comshogi/ShogiUtil.h"

namespace solvane {
namespace {

using namespace ShogiConst;

/// The way from a piece to a square, as its owner sees it. Wide, because the square may be any two numbers.
struct Offset {
  std::int64_t aside;  ///< Files, without sign.
  std::int64_t ahead;  ///< Ranks toward the opponent.
};

// A sente knight on 77 going to 65 has down = -2, so ahead is 2 and aside is 1. For gote the sign
// of down is kept.
Offset offsetTo(const Koma& koma, std::int64_t x, std::int64_t y) {
  const std::int64_t down = y - koma.xy().y();
  return {std::abs(x - koma.xy().x()), koma.b == KOMA_SENTE ? -down : down};
}

bool isInPromotionZone(int y, int b) { return b == KOMA_SENTE ? y <= 3 : y >= 7; }

std::span<const Xyxyn> lookUp(const KomaConst::MoveTables& tables, const Koma& koma) {
  // The kind serves as an index below, and the empty piece has kind 0, so it must be stopped here.
  if (koma.kkn < KOMA_KIND_FU || koma.kkn > KOMA_KIND_GYOKU) return {};
  const MoveList* moves = tables[koma.kkn - 1].find(koma.xybn);
  return moves ? *moves : std::span<const Xyxyn>();
}

}  // namespace

void Koma::setByKnAndXybn(int number, Xybn code) {
  kn = number;
  kkn = ShogiUtil::getKknByKn(number);
  // The kind has to be known first, because it replaces the second digit of a hand code: kind 7
  // arriving as "01" is stored as "07". MoveTable::find compares that digit.
  placeByXybn(code.xy().isInHand() ? Xybn('0', digitOf(kkn), code[2], code[3]) : code);
}

void Koma::placeByXybn(Xybn code) {
  xybn = code;
  b = code.b();
  n = digitValue(code.nari());
}

std::span<const Xyxyn> Koma::getNextMovables() const { return lookUp(KomaConst::nextMovables(), *this); }

std::span<const Xyxyn> Koma::getNextMovablesForValue() const {
  return lookUp(KomaConst::nextMovablesForValue(), *this);
}

bool Koma::isMovableByXy(int x, int y) const {
  // Rules out the piece's own square, which isMovableHisha and isMovableKaku would accept, since
  // both offsets are 0 there.
  if (Xy::at(x, y) == xy()) return false;
  if (isKomadai()) return true;
  if (!isOnBoard()) return false;
  switch (kkn) {
    case KOMA_KIND_FU: return isMovableFu(x, y);
    case KOMA_KIND_KYO: return isMovableKyo(x, y);
    case KOMA_KIND_KEI: return isMovableKei(x, y);
    case KOMA_KIND_GIN: return isMovableGin(x, y);
    case KOMA_KIND_KIN: return isMovableKin(x, y);
    case KOMA_KIND_HISHA: return isMovableHisha(x, y);
    case KOMA_KIND_KAKU: return isMovableKaku(x, y);
    case KOMA_KIND_GYOKU: return isMovableGyoku(x, y);
    default: return false;
  }
}

bool Koma::isMovableFu(int x, int y) const {
  if (xybn.isPromoted()) return isMovableKin(x, y);
  const auto [aside, ahead] = offsetTo(*this, x, y);
  return aside == 0 && ahead == 1;
}

bool Koma::isMovableKyo(int x, int y) const {
  if (xybn.isPromoted()) return isMovableKin(x, y);
  const auto [aside, ahead] = offsetTo(*this, x, y);
  return aside == 0 && ahead > 0;
}

bool Koma::isMovableKei(int x, int y) const {
  if (xybn.isPromoted()) return isMovableKin(x, y);
  const auto [aside, ahead] = offsetTo(*this, x, y);
  return aside == 1 && ahead == 2;
}

bool Koma::isMovableGin(int x, int y) const {
  if (xybn.isPromoted()) return isMovableKin(x, y);
  const auto [aside, ahead] = offsetTo(*this, x, y);
  return (aside <= 1 && ahead == 1) || (aside == 1 && ahead == -1);
}

bool Koma::isMovableKin(int x, int y) const {
  const auto [aside, ahead] = offsetTo(*this, x, y);
  return (aside <= 1 && ahead == 1) || (aside == 1 && ahead == 0) || (aside == 0 && ahead == -1);
}

bool Koma::isMovableHisha(int x, int y) const {
  const auto [aside, ahead] = offsetTo(*this, x, y);
  return aside == 0 || ahead == 0 || (xybn.isPromoted() && isMovableGyoku(x, y));
}

bool Koma::isMovableKaku(int x, int y) const {
  const auto [aside, ahead] = offsetTo(*this, x, y);
  return aside == std::abs(ahead) || (xybn.isPromoted() && isMovableGyoku(x, y));
}

bool Koma::isMovableGyoku(int x, int y) const {
  const auto [aside, ahead] = offsetTo(*this, x, y);
  // A larger offset of 1 gives the eight neighbours and leaves out the own square, where it is 0.
  return std::max(aside, std::abs(ahead)) == 1;
}

bool Koma::isNotProgress(Xybn next, char action) const {
  return next.xy().isOnBoard() && ShogiUtil::isNotProgress(kkn, next.xy().y(), b, digitValue(next.nari()), action);
}

Xyxyn Koma::getXyxynByNextXyn(int x, int y, char action) const {
  const bool mayPromote =
      isOnBoard() && ShogiUtil::isNariableByKkn(kkn) && (isInPromotionZone(xy().y(), b) || isInPromotionZone(y, b));
  if (action == ACTION_NARI && !mayPromote) return {};
  return {xy(), Xy::at(x, y), action};
}

// Goes through placeByXybn so that b and n follow the new code; kn and kkn stay as they are.
void Koma::exeHifuminEye() { placeByXybn(ShogiUtil::transLRByXybn(ShogiUtil::transSGByXybn(xybn))); }

}  // namespace solvane
