/*
 * Reads and writes the position string, plays moves and finds pieces by square. `setCsv` fills the
 * pieces from the string, and `moveByXyxyn` changes them, then rebuilds the string and passes the
 * turn, so that `komas`, `csv`, `tc` and `b` stay in step. `after` does the same on a copy, which
 * is how the check and mate tests try a move. Code that moves pieces by `moveDaiByTc` alone must
 * call `tellCsv` itself.
 */
#include "comshogi/Ban.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "comshogi/DiagnosticLog.h"
#include "comshogi/ShogiUtil.h"

namespace solvane {
namespace {

using namespace ShogiConst;

constexpr std::size_t kCodeSize = kCsvEntrySize - 1;
constexpr std::size_t kCsvSize = KOMA_COUNT * kCsvEntrySize;

Xybn entryOf(std::string_view position, int kn) { return position.substr((kn - 1) * kCsvEntrySize, kCodeSize); }

/// The last "_" may be missing, and whatever follows it is not read.
bool isWellFormed(std::string_view position) {
  if (position.size() < kCsvSize - 1) return false;
  for (int kn = 1; kn <= KOMA_COUNT; ++kn) {
    // Index of the separator behind entry `kn`. It can lie past the end only for the last piece,
    // because the size was tested above.
    const std::size_t end = kn * kCsvEntrySize - 1;
    if (!entryOf(position, kn).isWellFormed() || (end < position.size() && position[end] != '_')) return false;
  }
  return true;
}

void logMoveWithoutMover(const Ban& ban, Xyxyn move) {
  if (!DiagnosticLog::isOn()) return;
  DiagnosticLog::write("e=the side to move has no piece for this move");
  DiagnosticLog::write("try catch csv= " + ban.csv);
  DiagnosticLog::write("try catch xyxyn= " + move.str());
  DiagnosticLog::write("try catch tc= " + std::to_string(ban.tc));
}

int countInHand(std::span<const Koma> komas, int owner) {
  return std::ranges::count_if(komas, [owner](const Koma& koma) { return koma.xy().isInHand() && koma.b == owner; });
}

}  // namespace

bool Ban::setCsv(std::string_view position) {
  // All codes are checked before the first one is stored, so a bad string cannot leave the board
  // half filled. The turn, the last move and `progress` are not reset here.
  if (!isWellFormed(position)) return false;
  for (int kn = 1; kn <= KOMA_COUNT; ++kn) komas[kn].setByKnAndXybn(kn, entryOf(position, kn));
  csv = position;
  return true;
}

void Ban::tellCsv() {
  static_assert(sizeof(Xybn) == kCodeSize);
  // Filling with "_" first puts every separator in place, including the last; the loop then
  // overwrites only the codes.
  csv.assign(kCsvSize, '_');
  char* entry = csv.data();
  for (const Koma& koma : pieces()) {
    std::memcpy(entry, &koma.xybn, kCodeSize);
    entry += kCsvEntrySize;
  }
}

void Ban::setTc(int turnCode) {
  tc = turnCode;
  b = ShogiUtil::getBByTc(turnCode);
}

void Ban::changeTc() { setTc(tc == TURN_CODE_SENTE ? TURN_CODE_GOTE : TURN_CODE_SENTE); }

int Ban::getTcByKoma(const Koma& koma) const { return ShogiUtil::getTcByB(koma.b); }

void Ban::moveByXyxyn(Xyxyn move) {
  // Without a whole target the mover's code would come out short, and the position string unreadable.
  const bool hasTarget = move.view().size() >= 4;
  // A hand square depends on the kind alone, so both sides' pieces in hand can share it. The
  // search therefore needs the owner too.
  Koma* mover = hasTarget ? getSelectionKomaByXyb(move.from(), b) : nullptr;
  if (!mover) {
    logMoveWithoutMover(*this, move);
    return;
  }
  // This search must come before the mover is placed. Afterwards two pieces would share the
  // square, and the lower number would be found.
  Koma* captured = getSelectionKomaByXy(move.to());
  lastKn_ = mover->kn;
  toriKn_ = captured ? captured->kn : 0;
  // `tc` still names the mover here, so the captured piece goes to the mover's hand; after
  // `changeTc` it would go back to its owner.
  if (captured) moveDaiByTc(*captured, tc);
  mover->placeByXybn(ShogiUtil::getXybnByXybnAndXyxyn(mover->xybn, move));
  tellCsv();
  changeTc();
  xyxyn = move;
  ++progress;
}

void Ban::moveDaiByTc(Koma& koma, int turnCode) {
  koma.placeByXybn({Xy::hand(koma.kkn), ShogiUtil::getBByTc(turnCode), NARI_FUNARI});
}

std::string Ban::getAfterCsvByXyxyn(Xyxyn move) {
  moveByXyxyn(move);
  return csv;
}

Ban Ban::after(Xyxyn move) const {
  // The last move is kept as piece numbers, not pointers, so `lastkoma` on the copy gives the
  // copy's own piece.
  Ban next = *this;
  next.moveByXyxyn(move);
  return next;
}

void Ban::exeHifuminEye() {
  for (int kn = 1; kn <= KOMA_COUNT; ++kn) komas[kn].exeHifuminEye();
  tellCsv();
}

const Koma* Ban::getSelectionKomaByXy(Xy xy) const {
  for (const Koma& koma : pieces()) {
    if (koma.xy() == xy) return &koma;
  }
  return nullptr;
}

const Koma* Ban::getSelectionKomaByXyb(Xy xy, int owner) const {
  for (const Koma& koma : pieces()) {
    if (koma.xy() == xy && koma.b == owner) return &koma;
  }
  return nullptr;
}

// The cast only takes off the const added by `as_const`; the board itself is not const in this
// overload.
Koma* Ban::getSelectionKomaByXy(Xy xy) { return const_cast<Koma*>(std::as_const(*this).getSelectionKomaByXy(xy)); }

Koma* Ban::getSelectionKomaByXyb(Xy xy, int owner) {
  return const_cast<Koma*>(std::as_const(*this).getSelectionKomaByXyb(xy, owner));
}

int Ban::getAllMochigomaCount(int owner) const { return countInHand(piecesButKings(), owner); }

// The range runs up to the last piece, so a king in hand would count here, unlike in
// `getAllMochigomaCount`.
int Ban::getMochigomaCount(int owner) const { return countInHand(pieces(KOMA_NUMBER_ST_KYO, KOMA_COUNT), owner); }

}  // namespace solvane
