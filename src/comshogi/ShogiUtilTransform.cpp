/*
 * Mirrors positions and moves by rewriting their codes, without a board. transLR2 and transSG2
 * change the entries where they stand, so piece numbers hold, while transLR and transSG pass that
 * result through sortCsv, which can exchange numbers within a kind.
 */
#include <algorithm>

#include "comshogi/ShogiUtil.h"
#include "util/Text.h"

namespace solvane::ShogiUtil {
namespace {

using namespace ShogiConst;

// Files run from 1 to 9, so 10 - x sends file 2 to 8 and leaves file 5 in place. The rank mirror
// below works the same way.
Xy mirrorFile(Xy xy) { return xy.isOnBoard() ? Xy::at(BANX + 1 - xy.x(), xy.y()) : xy; }
Xy mirrorRank(Xy xy) { return xy.isOnBoard() ? Xy::at(xy.x(), BANY + 1 - xy.y()) : xy; }

std::string transformEntries(std::string_view csv, Xybn (*transform)(Xybn)) {
  std::string result;
  for (const std::string& entry : split(csv, "_")) {
    // Skips the empty text after the final "_", which would otherwise add an entry that belongs to
    // no piece.
    if (entry.size() >= 2) result += transform(entry).str() + '_';
  }
  return result;
}

}  // namespace

Xybn transLRByXybn(Xybn xybn) {
  const Xy xy = mirrorFile(xybn.xy());
  return {xy[0], xy[1], xybn[2], xybn[3]};
}

Xybn transSGByXybn(Xybn xybn) { return {mirrorRank(xybn.xy()), getEnemyBByB(xybn.b()), xybn.nari()}; }

Xyxyn transLRByXyxyn(Xyxyn xyxyn) { return {mirrorFile(xyxyn.from()), mirrorFile(xyxyn.to()), xyxyn.action()}; }
Xyxyn transSGByXyxyn(Xyxyn xyxyn) { return {mirrorRank(xyxyn.from()), mirrorRank(xyxyn.to()), xyxyn.action()}; }

std::string transLR2(std::string_view csv) { return transformEntries(csv, transLRByXybn); }
std::string transSG2(std::string_view csv) { return transformEntries(csv, transSGByXybn); }

std::string transLR(std::string_view csv) { return sortCsv(transLR2(csv)); }
std::string transSG(std::string_view csv) { return sortCsv(transSG2(csv)); }

std::string sortCsv(std::string_view csv) {
  if (komaoti) return std::string(csv);
  std::vector<std::pair<int, std::string>> byKind;
  int kn = 0;
  for (std::string& entry : split(csv, "_")) {
    if (++kn <= KOMA_COUNT && !entry.empty()) byKind.emplace_back(getKknByKn(kn), std::move(entry));
  }
  // Pairs compare by kind, then by code, so a code cannot leave its kind's range of numbers. In
  // the opening, transSG2 turns the kings 5111_5901_ into 5901_5111_, and this restores
  // 5111_5901_.
  std::ranges::sort(byKind);
  std::string sorted;
  for (const auto& [kkn, entry] : byKind) sorted += entry + '_';
  return sorted;
}

}  // namespace solvane::ShogiUtil
