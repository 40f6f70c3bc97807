/*
 * Translates between the four-digit text of a piece and its fields, and checks a whole position
 * before it is laid out. What parse accepts, text writes back unchanged, and isPositionString puts
 * every entry through parse.
 */
#include "shell/board/PieceCode.h"

#include <set>

#include "shell/SolvaneConst.h"
#include "util/Text.h"

namespace solvane {

using namespace SolvaneConst;

std::optional<PieceCode> PieceCode::parse(std::string_view xybn) {
  if (xybn.size() != 4 || xybn.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const int file = xybn[0] - '0';
  const int rank = xybn[1] - '0';
  const bool owned = xybn[2] == TEBAN_SENTE || xybn[2] == TEBAN_GOTE;
  // Rank 0 is allowed only with file 0, which means a hand.
  if ((file != 0 && rank == 0) || !owned || (xybn[3] != NARI_FUNARI && xybn[3] != NARI_NARI)) return std::nullopt;
  return PieceCode{file, rank, xybn[2] == TEBAN_GOTE, xybn[3] == NARI_NARI};
}

std::string PieceCode::text() const {
  return {static_cast<char>('0' + file), static_cast<char>('0' + rank), gote ? TEBAN_GOTE : TEBAN_SENTE,
          promoted ? NARI_NARI : NARI_FUNARI};
}

bool isPositionString(std::string_view csv) {
  // positionOf ends each code with a separator, so one at the very end is no sign of another
  // entry.
  if (csv.ends_with('_')) csv.remove_suffix(1);
  const std::vector<std::string> entries = split(csv, "_");
  if (entries.size() != kPieceCount && entries.size() != kPieceCount - 1) return false;

  std::set<std::pair<int, int>> taken;
  for (const std::string& entry : entries) {
    const auto code = PieceCode::parse(entry);
    // Only squares on the board must differ, since a hand holds many pieces. emplace reports false
    // when the square is already taken.
    if (!code || (!code->inHand() && !taken.emplace(code->file, code->rank).second)) return false;
  }
  return true;
}

}  // namespace solvane
