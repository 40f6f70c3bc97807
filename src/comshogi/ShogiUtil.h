#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "comshogi/Ban.h"
#include "comshogi/Codes.h"
#include "comshogi/ShogiConst.h"

namespace solvane::ShogiUtil {

// Numbers, kinds and sides. Whatever is not sente counts as gote.

/// 0 for a number outside 1 to 40.
constexpr int getKknByKn(int kn) {
  using namespace ShogiConst;
  int kkn = 0;
  for (int first : {KOMA_NUMBER_ST_FU, KOMA_NUMBER_ST_KYO, KOMA_NUMBER_ST_KEI, KOMA_NUMBER_ST_GIN, KOMA_NUMBER_ST_KIN,
                    KOMA_NUMBER_ST_HISHA, KOMA_NUMBER_ST_KAKU, KOMA_NUMBER_ST_GYOKU}) {
    if (kn >= first) ++kkn;
  }
  return kn <= KOMA_COUNT ? kkn : 0;
}
constexpr int getTcByB(int b) {
  return b == ShogiConst::KOMA_SENTE ? ShogiConst::TURN_CODE_SENTE : ShogiConst::TURN_CODE_GOTE;
}
constexpr int getBByTc(int tc) {
  return tc == ShogiConst::TURN_CODE_SENTE ? ShogiConst::KOMA_SENTE : ShogiConst::KOMA_GOTE;
}
constexpr int getEnemyBByB(int b) {
  return b == ShogiConst::KOMA_SENTE ? ShogiConst::KOMA_GOTE : ShogiConst::KOMA_SENTE;
}
/// Whether the kind slides: lance, rook and bishop, promoted or not.
constexpr bool isJumpByKkn(int kkn) {
  return kkn == ShogiConst::KOMA_KIND_KYO || kkn == ShogiConst::KOMA_KIND_HISHA || kkn == ShogiConst::KOMA_KIND_KAKU;
}

// The same for a number that comes as text.
int getKknByKn(std::string_view kn);
int getTcByB(std::string_view b);
int getBByTc(std::string_view tc);
int getEnemyBByB(std::string_view b);
bool isJumpByKkn(std::string_view kkn);

// Boards and position strings (ShogiUtil.cpp).

/// Nothing unless the string begins with 40 well-formed codes.
std::optional<Ban> getBanByCsvAndTc(std::string_view csv, int tc);
Ban& moveByBanAndXyxyn(Ban& ban, Xyxyn xyxyn);
/// The string as it came when it is no position, or the move names no piece of `b`.
std::string getAfterCsvByCsvAndBAndXyxyn(std::string_view csv, int b, Xyxyn xyxyn);
/// The code of a piece after its move.
constexpr Xybn getXybnByXybnAndXyxyn(Xybn xybn, Xyxyn xyxyn) {
  return {xyxyn[2], xyxyn[3], xybn[2], xyxyn.promotes() ? ShogiConst::NARI_NARI : xybn.nari()};
}
/// Completes an older string of 39 entries with a second king in gote's hand.
std::string addGyoku(std::string_view csv);
/// Gives every hand entry the kind digit of its piece number.
std::string transCsv(std::string_view csv);

// Rules (ShogiUtil.cpp). A string that is no position gives false.

/// Whether a piece that ends on rank `y`, with promotion digit `n` and by a move with that flag, could never move
/// again.
bool isNotProgress(int kkn, int y, int b, int n, char action);
bool isNotProgressByKomaAndActionNari(const Koma& koma, int y, char action);
/// Whether the move is a pawn drop and `b` has two pawns on a file in `csv`, the position after it.
bool isNifuByCsvAndB(std::string_view csv, int b, Xyxyn xyxyn);
/// The same from the position before the move.
bool isNifuByCsvAndBAndXyxyn(std::string_view csv, int b, Xyxyn xyxyn);
/// Whether the move mates.
bool isCheckmateByCsvAndTcAndXyxynForFinPoan(std::string_view csv, int tc, Xyxyn xyxyn);

// Judging a position (ShogiUtilValue.cpp).

/// Plays out the captures on the piece's square, lowest kind first. True when the side to move makes the last one.
bool isCountLoseByKoma(const Ban& ban, const Koma& koma);
/// The score when `b` resigns.
int getToryoValueByB(int b);
/// The entries of one owner: without the pieces in hand from a board, with them from a string.
std::string getMineCsvByBanAndB(const Ban& ban, int b);
std::string getMineCsvByCsvAndB(std::string_view csv, int b);

// Transforms (ShogiUtilTransform.cpp). "LR" mirrors the files; "SG" mirrors the ranks and exchanges the owners.
// A piece in hand or out of play stays where it is.

Xybn transLRByXybn(Xybn xybn);
Xybn transSGByXybn(Xybn xybn);
Xyxyn transLRByXyxyn(Xyxyn xyxyn);
Xyxyn transSGByXyxyn(Xyxyn xyxyn);
/// Every piece keeps its number.
std::string transLR2(std::string_view csv);
std::string transSG2(std::string_view csv);
/// The same, then sorted.
std::string transLR(std::string_view csv);
std::string transSG(std::string_view csv);
/// Orders the codes within each kind, so that equal positions give equal strings.
std::string sortCsv(std::string_view csv);

// Notation and faces (ShogiUtilNotation.cpp).

/// "▲３三桂不成" gives "33桂J": no side marker, ASCII digits, and letters for the promotion words.
std::string transCodeByFugo(std::string_view fugo);
/// The first occurrence of each full-width digit and kanji numeral as an ASCII digit.
std::string transSuji(std::string_view text);
/// "成" as its option code.
std::string transOptionFugo(std::string_view text);
/// The promoted face of a kind, if it has one.
std::optional<int> getNariFrameByKkn(int kkn);
bool isNariableByKkn(int kkn);
/// The kind, plus 10 when promoted, plus 20 for gote.
int getKomaFrameByKnAndXybn(int kn, Xybn xybn);

}  // namespace solvane::ShogiUtil
