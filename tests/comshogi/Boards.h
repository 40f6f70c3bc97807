#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "comshogi/DiagnosticLog.h"
#include "comshogi/ShogiUtil.h"

namespace solvane {

/// A board from a few words such as "k51 +R53 G*": the kind (PLNSGRBK, capital for sente, after "+" when promoted),
/// then the square or "*" for the hand. Each takes the lowest free number of its kind. All other pieces are out of
/// play, and gote's.
Ban boardOf(std::string_view pieces, int tc = ShogiConst::TURN_CODE_SENTE);

Ban boardOfCsv(std::string_view csv, int tc = ShogiConst::TURN_CODE_SENTE);

const Koma& pieceAt(const Ban& ban, Xy square);

/// The moves, or the squares of the pieces, joined by blanks.
std::string textOf(std::span<const Xyxyn> moves);
std::string textOf(const KomaList& komas);

/// Keeps the diagnostic lines written during its life.
struct LogLines {
  std::vector<std::string> lines;
  DiagnosticLog log{[this](std::string_view line) { lines.emplace_back(line); }};
};

}  // namespace solvane
