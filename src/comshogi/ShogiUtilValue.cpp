/*
 * Settles an exchange on one square, scores a resignation and extracts one side's entries. The
 * exchange is played on a copy of the board, so the caller's position stays as it was.
 */
#include "comshogi/ShogiUtil.h"
#include "util/Text.h"

namespace solvane::ShogiUtil {
namespace {

using namespace ShogiConst;

/// Numbers ascend with kind, so the first piece that can take is the cheapest.
const Koma* firstCapturer(const Ban& ban, Xy square) {
  for (const Koma& koma : ban.pieces()) {
    if (koma.isOnBoard() && ban.isMovableByKnAndXy(koma.kn, square.x(), square.y())) return &koma;
  }
  return nullptr;
}

}  // namespace

bool isCountLoseByKoma(const Ban& ban, const Koma& koma) {
  Ban work = ban;
  int captures = 0;
  while (const Koma* capturer = firstCapturer(work, koma.xy())) {
    // Ends the exchange before a king that has just captured is taken itself. The count is tested
    // too, because before the first capture lastkoma does not come from this exchange.
    if (captures > 0 && work.lastkoma().kkn == KOMA_KIND_GYOKU) break;
    work.moveByXyxyn({capturer->xy(), koma.xy(), ACTION_FUNARI});
    ++captures;
  }
  // The side to move makes captures 1, 3 and so on: a single capture without a reply gives true, a
  // capture and a recapture give false.
  return captures % 2 == 1;
}

// Scores are seen from sente's side: its resignation is worth -10000, gote's 10000.
int getToryoValueByB(int b) { return b == KOMA_SENTE ? -MAX_VALUE : MAX_VALUE; }

std::string getMineCsvByBanAndB(const Ban& ban, int b) {
  std::string mine;
  for (const Koma& koma : ban.pieces()) {
    if (koma.b == b && !koma.isKomadai()) mine += koma.xybn.str() + '_';
  }
  return mine;
}

std::string getMineCsvByCsvAndB(std::string_view csv, int b) {
  std::string mine;
  for (const std::string& entry : split(csv, "_")) {
    if (Xybn(entry)[2] == digitOf(b)) mine += entry + '_';
  }
  return mine;
}

}  // namespace solvane::ShogiUtil
