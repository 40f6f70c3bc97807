/*
 * Builds the two sets of move tables, each held in a function-local static, so the first call
 * generates it and later calls return the same object.
 */
#include "comshogi/KomaConst.h"

namespace solvane::KomaConst {
namespace {

MoveTables generate(MoveTable::Use use) {
  MoveTables tables;
  for (int kkn = ShogiConst::KOMA_KIND_FU; kkn <= ShogiConst::KOMA_KIND_GYOKU; ++kkn) tables.emplace_back(kkn, use);
  return tables;
}

}  // namespace

const MoveTables& nextMovables() {
  static const MoveTables tables = generate(MoveTable::Use::Play);
  return tables;
}

const MoveTables& nextMovablesForValue() {
  static const MoveTables tables = generate(MoveTable::Use::Value);
  return tables;
}

}  // namespace solvane::KomaConst
