/*
 * Answers whether a king is attacked, now or after a move. The tests find the king with
 * `getGyokuOnBoard` and ask `isCheckByKoma` about single attackers. The two tests that take a move
 * play it on a copy: one looks at the opponent's king by a shortcut, the other at the mover's own
 * king in full.
 */
#include <algorithm>

#include "comshogi/Ban.h"
#include "comshogi/DiagnosticLog.h"
#include "comshogi/ShogiUtil.h"

namespace solvane {
namespace {

using namespace ShogiConst;

const Koma* firstOwnedBy(std::span<const Koma> komas, int owner) {
  const auto found = std::ranges::find(komas, owner, &Koma::b);
  return found == komas.end() ? nullptr : &*found;
}

}  // namespace

const Koma* Ban::getGyokuByB(int owner) const {
  const Koma* gyoku = firstOwnedBy(pieces(KOMA_NUMBER_ST_GYOKU, KOMA_COUNT), owner);
  if (!gyoku && DiagnosticLog::isOn()) {
    DiagnosticLog::write(csv);
    DiagnosticLog::write("gyoku not found. b = " + std::to_string(owner));
  }
  return gyoku;
}

const Koma* Ban::getGyokuOnBoard(int owner) const {
  const Koma* gyoku = getGyokuByB(owner);
  return gyoku && gyoku->isOnBoard() ? gyoku : nullptr;
}

const Koma* Ban::getHishaByB(int owner) const {
  return firstOwnedBy(pieces(KOMA_NUMBER_ST_HISHA, KOMA_NUMBER_ST_KAKU - 1), owner);
}

bool Ban::isCheckByKoma(const Koma& target, const Koma& attacker) const {
  // Only the attacker's number is passed on, so it is judged where this board has it, while the
  // target's square comes from the object given.
  return target.isOnBoard() && isMovableByKnAndXyForCheck(attacker.kn, target.xy().x(), target.xy().y());
}

bool Ban::isCheckByB(int owner) const {
  const Koma* gyoku = getGyokuOnBoard(owner);
  return gyoku && std::ranges::any_of(pieces(), [&](const Koma& koma) {
           return koma.b != owner && koma.isOnBoard() && isCheckByKoma(*gyoku, koma);
         });
}

bool Ban::isCheckByKomaAndJumpKomaAndB(const Koma& koma, int owner) const {
  const Koma* gyoku = getGyokuOnBoard(owner);
  // Enough after a move by `koma` if the king was not in check before: a new check comes from the
  // piece that moved or along a line it opened.
  return gyoku && (isCheckByKoma(*gyoku, koma) || isCheckByJumpKomaAndB(owner));
}

bool Ban::isCheckByKomaAndJumpKoma(const Koma& koma) const { return isCheckByKomaAndJumpKomaAndB(koma, b); }

bool Ban::isCheckByJumpKomaAndB(int owner) const {
  const Koma* gyoku = getGyokuOnBoard(owner);
  return gyoku && std::ranges::any_of(pieces(), [&](const Koma& koma) {
           return koma.b != owner && ShogiUtil::isJumpByKkn(koma.kkn) && isCheckByKoma(*gyoku, koma);
         });
}

bool Ban::isCheckByXyxyn(Xyxyn move) const {
  const Ban next = after(move);
  // A move that was not played leaves `progress` alone. Without this test `lastkoma` would be the
  // piece of an earlier move.
  const bool played = next.progress != progress;
  return played && next.isCheckByKomaAndJumpKoma(next.lastkoma());
}

bool Ban::isFreeCheckByXyxyn(Xyxyn move) const {
  const Ban next = after(move);
  // The turn has passed on the copy, so the enemy of `next.b` is the mover. The full test is
  // needed because the king may itself have moved, or may have been in check already.
  return next.isCheckByB(ShogiUtil::getEnemyBByB(next.b));
}

}  // namespace solvane
