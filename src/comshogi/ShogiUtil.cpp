/*
 * Turns position strings into temporary boards and asks them about rules. The functions that take
 * a string go through getBanByCsvAndTc, and when the board refuses the string they answer with
 * nullopt, false or the string itself. Two helpers repair the text of a string without a board,
 * and isNotProgress judges a piece from plain numbers.
 */
#include "comshogi/ShogiUtil.h"

#include "util/Number.h"
#include "util/Text.h"

namespace solvane::ShogiUtil {
namespace {

using namespace ShogiConst;

int numberIn(std::string_view text) { return Number(text).intOr(kNoDigit); }

}  // namespace

int getKknByKn(std::string_view kn) { return getKknByKn(numberIn(kn)); }
int getTcByB(std::string_view b) { return getTcByB(numberIn(b)); }
int getBByTc(std::string_view tc) { return getBByTc(numberIn(tc)); }
int getEnemyBByB(std::string_view b) { return getEnemyBByB(numberIn(b)); }
bool isJumpByKkn(std::string_view kkn) { return isJumpByKkn(numberIn(kkn)); }

std::optional<Ban> getBanByCsvAndTc(std::string_view csv, int tc) {
  Ban ban;
  if (!ban.setCsv(csv)) return std::nullopt;
  ban.setTc(tc);
  return ban;
}

Ban& moveByBanAndXyxyn(Ban& ban, Xyxyn xyxyn) {
  ban.moveByXyxyn(xyxyn);
  return ban;
}

std::string getAfterCsvByCsvAndBAndXyxyn(std::string_view csv, int b, Xyxyn xyxyn) {
  auto ban = getBanByCsvAndTc(csv, getTcByB(b));
  return ban ? ban->getAfterCsvByXyxyn(xyxyn) : std::string(csv);
}

std::string addGyoku(std::string_view csv) {
  // Length alone decides: 39 entries get a 40th, and a string of any other length comes back
  // unchanged, so a second call adds nothing.
  const bool lacksSecondKing = csv.size() == (KOMA_COUNT - 1) * kCsvEntrySize;
  return std::string(csv) + (lacksSecondKing ? "0811_" : "");
}

std::string transCsv(std::string_view csv) {
  std::vector<std::string> entries = split(csv, "_");
  // Empties what follows the last "_", so that the joined string ends in "_" again. A final code
  // without its closing "_" is dropped here.
  entries.back().clear();
  int kn = 0;
  for (std::string& entry : entries) {
    Koma koma;
    // The count starts at 1, as piece numbers do. Piece 19 is the first lance, so its hand entry
    // 0111 becomes 0211.
    koma.setByKnAndXybn(++kn, entry);
    if (entry.starts_with('0')) entry = koma.xybn.str();
  }
  return join(entries, "_");
}

bool isNotProgress(int kkn, int y, int b, int n, char action) {
  if (action == ACTION_NARI || n == digitValue(NARI_NARI)) return false;
  if (kkn != KOMA_KIND_FU && kkn != KOMA_KIND_KYO && kkn != KOMA_KIND_KEI) return false;
  // A knight needs two ranks ahead: sente's is stuck on ranks 1 and 2, gote's above 9 - 2 = 7,
  // that is on 8 and 9. A pawn or lance is stuck on the last rank alone.
  const int lastRanks = kkn == KOMA_KIND_KEI ? 2 : 1;
  return b == KOMA_SENTE ? y <= lastRanks : y > BANY - lastRanks;
}

bool isNotProgressByKomaAndActionNari(const Koma& koma, int y, char action) {
  return isNotProgress(koma.kkn, y, koma.b, koma.n, action);
}

bool isNifuByCsvAndB(std::string_view csv, int b, Xyxyn xyxyn) {
  if (!xyxyn.isPawnDrop()) return false;
  const auto ban = getBanByCsvAndTc(csv, getTcByB(b));
  return ban && ban->isNifuByB(b);
}

bool isNifuByCsvAndBAndXyxyn(std::string_view csv, int b, Xyxyn xyxyn) {
  const auto ban = getBanByCsvAndTc(csv, getTcByB(b));
  return ban && ban->isNifuByXyxyn(xyxyn);
}

bool isCheckmateByCsvAndTcAndXyxynForFinPoan(std::string_view csv, int tc, Xyxyn xyxyn) {
  const auto ban = getBanByCsvAndTc(csv, tc);
  return ban && ban->isCheckmateByXyxynForFinPoan(xyxyn);
}

}  // namespace solvane::ShogiUtil
