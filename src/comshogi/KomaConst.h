/*
 * Gives access to the move tables, as a whole set or singly by kind. The numbered accessors go
 * through the function for their set, so the first call to one of them generates the tables of all
 * eight kinds for that set.
 */
#pragma once

#include <vector>

#include "comshogi/MoveTable.h"

/// The move tables, generated at their first use and never changed.
namespace solvane::KomaConst {

/// The table of kind k is element k - 1.
using MoveTables = std::vector<MoveTable>;

const MoveTables& nextMovables();
// The number in the name is the kind, so the index is one less: nextMovables7() is element 6.
inline const MoveTable& nextMovables1() { return nextMovables()[0]; }
inline const MoveTable& nextMovables2() { return nextMovables()[1]; }
inline const MoveTable& nextMovables3() { return nextMovables()[2]; }
inline const MoveTable& nextMovables4() { return nextMovables()[3]; }
inline const MoveTable& nextMovables5() { return nextMovables()[4]; }
inline const MoveTable& nextMovables6() { return nextMovables()[5]; }
inline const MoveTable& nextMovables7() { return nextMovables()[6]; }
inline const MoveTable& nextMovables8() { return nextMovables()[7]; }

// A separate set, built with Use::Value: its lists hold one move to a square, and a king in hand
// has drops.
const MoveTables& nextMovablesForValue();
inline const MoveTable& nextMovablesForValue1() { return nextMovablesForValue()[0]; }
inline const MoveTable& nextMovablesForValue2() { return nextMovablesForValue()[1]; }
inline const MoveTable& nextMovablesForValue3() { return nextMovablesForValue()[2]; }
inline const MoveTable& nextMovablesForValue4() { return nextMovablesForValue()[3]; }
inline const MoveTable& nextMovablesForValue5() { return nextMovablesForValue()[4]; }
inline const MoveTable& nextMovablesForValue6() { return nextMovablesForValue()[5]; }
inline const MoveTable& nextMovablesForValue7() { return nextMovablesForValue()[6]; }
inline const MoveTable& nextMovablesForValue8() { return nextMovablesForValue()[7]; }

}  // namespace solvane::KomaConst
