/*
 * Rewrites Japanese move notation into short codes by successive text replacements, and gives
 * pieces the numbers of their faces. transCodeByFugo runs the replacements in a fixed order, each
 * on the result of the one before. Two numberings of faces stand side by side: KOMA_KIND_ values
 * from getNariFrameByKkn, and sums of kind, promotion and owner from getKomaFrameByKnAndXybn.
 */
#include "comshogi/ShogiUtil.h"
#include "util/Text.h"

namespace solvane::ShogiUtil {
namespace {

using namespace ShogiConst;

using Numerals = std::array<std::string_view, 9>;
constexpr Numerals kFileNumerals = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
constexpr Numerals kRankNumerals = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};

// A promoted gote rook gives 6 + 10 + 20 = 36. Kinds run from 1 to 8, so the groups 1-8, 11-18,
// 21-28 and 31-38 cannot overlap.
constexpr int kPromotedFrames = 10;
constexpr int kGoteFrames = 20;

}  // namespace

// For "△２二角成" the marker goes first, the numerals then give "22角成", and the last step gives
// "22角A".
std::string transCodeByFugo(std::string_view fugo) {
  std::string text(fugo);
  for (std::string_view marker : {FUGO_DEVIDE1, FUGO_DEVIDE2, FUGO_DEVIDE3, FUGO_DEVIDE4}) {
    text = replaceAll(text, marker, "");
  }
  // "不成" goes first, or its "成" would be taken for a promotion.
  const std::string narazu = std::string(OPTSTR_NARAZU).append(OPTSTR_NARI);
  return transOptionFugo(replaceAll(transSuji(text), narazu, OPTCODE_NARAZU));
}

std::string transSuji(std::string_view text) {
  std::string result(text);
  for (const Numerals& numerals : {kFileNumerals, kRankNumerals}) {
    int value = 0;
    for (std::string_view numeral : numerals) {
      const char digit = digitOf(++value);
      // File and rank numerals come from separate tables, so "３三" becomes "33" although a pass
      // replaces a numeral once. A numeral takes several bytes, and numeral.size() of them give
      // way to one character.
      if (const auto at = result.find(numeral); at != std::string::npos) result.replace(at, numeral.size(), 1, digit);
    }
  }
  return result;
}

std::string transOptionFugo(std::string_view text) { return replaceAll(text, OPTSTR_NARI, OPTCODE_NARI); }

std::optional<int> getNariFrameByKkn(int kkn) {
  switch (kkn) {
    case KOMA_KIND_FU: return KOMA_KIND_TO;
    case KOMA_KIND_KYO: return KOMA_KIND_NKYO;
    case KOMA_KIND_KEI: return KOMA_KIND_NKEI;
    case KOMA_KIND_GIN: return KOMA_KIND_NGIN;
    case KOMA_KIND_HISHA: return KOMA_KIND_RYU;
    case KOMA_KIND_KAKU: return KOMA_KIND_UMA;
    default: return std::nullopt;
  }
}

bool isNariableByKkn(int kkn) { return getNariFrameByKkn(kkn).has_value(); }

int getKomaFrameByKnAndXybn(int kn, Xybn xybn) {
  return getKknByKn(kn) + (xybn.isPromoted() ? kPromotedFrames : 0) + (xybn.b() == KOMA_GOTE ? kGoteFrames : 0);
}

}  // namespace solvane::ShogiUtil
