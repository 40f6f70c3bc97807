/*
 * Judges single pieces by which others cover their squares, and the whole position by pawn advance
 * and king distance. Helpers collect attackers and defenders by testing the pieces one by one, and
 * several verdicts compare those lists by size, kind or emptiness. The lists are not kept, so each
 * call scans the board as it stands.
 */
#include <algorithm>
#include <cstdlib>

#include "comshogi/Ban.h"

namespace solvane {
namespace {

using namespace ShogiConst;

constexpr int kGotePawnRank = 3;
constexpr int kSentePawnRank = 7;
constexpr int kFilesNearKing = 2;

bool covers(const Ban& ban, const Koma& koma, Xy square) {
  // Both ends must be on the board: a piece in hand reaches every vacant square, so it would
  // otherwise guard each promotion square that isFreePromotion looks at.
  return koma.isOnBoard() && square.isOnBoard() && ban.isMovableByKomaAndXyForValue(koma, square.x(), square.y());
}

KomaList piecesWhere(const Ban& ban, auto test) {
  KomaList found;
  for (const Koma& koma : ban.pieces()) {
    // The list holds pointers, so it must not outlive the pieces they point at.
    if (test(koma)) found.push_back(&koma);
  }
  return found;
}

KomaList enemiesCovering(const Ban& ban, Xy square, int owner) {
  return piecesWhere(ban, [&](const Koma& other) { return other.b != owner && covers(ban, other, square); });
}

KomaList attackersOf(const Ban& ban, const Koma& koma) { return enemiesCovering(ban, koma.xy(), koma.b); }

KomaList defendersOf(const Ban& ban, const Koma& koma) {
  return piecesWhere(ban, [&](const Koma& other) { return other.b == koma.b && covers(ban, other, koma.xy()); });
}

bool isAttackedByKindUpTo(const Ban& ban, const Koma& koma, int kkn) {
  // Compares kind numbers alone, so a promoted attacker still counts with the number of its
  // unpromoted kind.
  return std::ranges::any_of(attackersOf(ban, koma), [kkn](const Koma* attacker) { return attacker->kkn <= kkn; });
}

}  // namespace

MoveList Ban::getAbleHandsByKomaWithoutFinPoanForValue(const Koma* koma) const {
  MoveList moves;
  if (!koma) return moves;
  for (const Xyxyn& move : koma->getNextMovablesForValue()) {
    // The test looks the piece up by number, so `koma` has to agree with the board's own piece of
    // that number.
    if (isMovableByKnAndXyForAbles(koma->kn, move.to().x(), move.to().y(), move.action())) moves.push_back(move);
  }
  return moves;
}

bool Ban::isFreeByKoma(const Koma& koma) const {
  return !attackersOf(*this, koma).empty() && defendersOf(*this, koma).empty();
}

bool Ban::isGetedByKoma(const Koma& koma) const { return isAttackedByKindUpTo(*this, koma, koma.kkn); }

bool Ban::isCountLoseByKoma(const Koma& koma) const {
  return attackersOf(*this, koma).size() > defendersOf(*this, koma).size();
}

bool Ban::isPreFreeByKoma(const Koma& koma) const {
  // The attacker's kind must be lower than the piece's own and at most KOMA_KIND_KIN. For a pawn,
  // kind 1, the limit is 0, which no attacker meets, so the isFreeByKoma test decides.
  return isAttackedByKindUpTo(*this, koma, std::min(koma.kkn - 1, KOMA_KIND_KIN)) || isFreeByKoma(koma);
}

KomaList Ban::getDefensedKoma(const Koma& koma) const {
  return piecesWhere(*this, [&](const Koma& other) { return other.b == koma.b && covers(*this, koma, other.xy()); });
}

KomaList Ban::getAttackedKoma(const Koma& koma) const {
  return piecesWhere(*this, [&](const Koma& other) {
    return other.b != koma.b && other.kkn != KOMA_KIND_FU && covers(*this, koma, other.xy());
  });
}

bool Ban::isNotAttackKing(const Koma& koma) const {
  if (!koma.isOnBoard() || isAttack(koma) || koma.kkn == KOMA_KIND_FU || !xyxyn.isDrop()) return false;
  const Koma* gyoku = getGyokuOnBoard(koma.b);
  return gyoku && std::abs(gyoku->xy().x() - koma.xy().x()) > kFilesNearKing;
}

bool Ban::isPlaceBackGyoku(const Koma& koma) const {
  if (!koma.isOnBoard() || koma.kkn >= KOMA_KIND_GIN) return false;
  const Koma* gyoku = getGyokuOnBoard(b);
  if (!gyoku) return false;
  return koma.b == KOMA_SENTE ? gyoku->xy().y() >= koma.xy().y() : gyoku->xy().y() <= koma.xy().y();
}

std::vector<Xy> Ban::getPromotionXyByKoma(const Koma& koma) const {
  std::vector<Xy> squares;
  for (const Xyxyn& move : getAbleHandsByKomaWithoutFinPoan(&koma)) {
    if (move.promotes()) squares.push_back(move.to());
  }
  return squares;
}

bool Ban::isFreePromotion(const Koma& koma) const {
  return !koma.xybn.isPromoted() && std::ranges::any_of(getPromotionXyByKoma(koma), [&](Xy square) {
    return enemiesCovering(*this, square, koma.b).empty();
  });
}

int Ban::getValuesKeyForProgress() const {
  const auto moved = std::ranges::count_if(pieces(KOMA_NUMBER_ST_FU, COUNT_FU), [](const Koma& pawn) {
    // Ranks 3 and 7 count as unmoved for either owner. A pawn in hand reads as rank 1, its kind
    // digit, and so counts as moved.
    return pawn.xy().y() != kGotePawnRank && pawn.xy().y() != kSentePawnRank;
  });
  if (moved >= 15) return 4;
  if (moved >= 9) return 3;
  return moved >= 5 ? 2 : 1;
}

int Ban::getValuesKeyForTactics() const {
  const Xy first = komas[KOMA_NUMBER_ST_GYOKU].xy();
  const Xy second = komas[KOMA_NUMBER_ST_GYOKU + 1].xy();
  if (first.isOutOfPlay() || second.isOutOfPlay()) return 0;
  const int files = std::abs(first.x() - second.x());
  if (files >= 8) return 3;
  return files >= 4 ? 2 : 1;
}

std::string Ban::getValuesKey() const {
  // Nine moved pawns give 3, and kings on files 2 and 8 are 6 files apart and give 2, so the key
  // is "32".
  return {digitOf(getValuesKeyForProgress()), digitOf(getValuesKeyForTactics())};
}

}  // namespace solvane
