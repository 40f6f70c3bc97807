/*
 * Turns short piece lists into boards and moves or pieces back into short text, so that tests can
 * state both by hand. boardOf fills in one code per piece number and hands the joined string to
 * boardOfCsv, which throws if the string is refused.
 */
#include "Boards.h"

#include <cctype>
#include <stdexcept>

#include "util/Text.h"

namespace solvane {

using namespace ShogiConst;

Ban boardOf(std::string_view pieces, int tc) {
  std::vector<std::string> entries(KOMA_COUNT, "XX11");
  for (std::string word : split(pieces, " ")) {
    const bool promoted = word.starts_with('+');
    if (promoted) word.erase(0, 1);
    // B is at index 6, which gives kind 7. An unknown letter gives npos + 1, which is 0; no piece
    // has that kind, so the search below runs out and throws.
    const int kkn = std::string_view("PLNSGRBK").find(std::toupper(word[0])) + 1;
    int kn = 1;
    // Starts from 1 for each word and skips numbers already placed: two silvers become 27 and 28,
    // and a fifth throws.
    while (ShogiUtil::getKknByKn(kn) != kkn || entries[kn - 1] != "XX11") {
      if (++kn > KOMA_COUNT) throw std::invalid_argument("no piece left for " + word);
    }
    const Xy xy = word[1] == '*' ? Xy::hand(kkn) : Xy(word.substr(1));
    entries[kn - 1] =
        Xybn(xy, std::isupper(word[0]) ? KOMA_SENTE : KOMA_GOTE, promoted ? NARI_NARI : NARI_FUNARI).str();
  }
  return boardOfCsv(join(entries, "_") + "_", tc);
}

Ban boardOfCsv(std::string_view csv, int tc) { return ShogiUtil::getBanByCsvAndTc(csv, tc).value(); }

const Koma& pieceAt(const Ban& ban, Xy square) {
  const Koma* koma = ban.getKomaByXy(square);
  if (!koma) throw std::invalid_argument("no piece on " + square.str());
  return *koma;
}

std::string textOf(std::span<const Xyxyn> moves) {
  std::vector<std::string> words;
  for (const Xyxyn& move : moves) words.push_back(move.str());
  return join(words, " ");
}

std::string textOf(const KomaList& komas) {
  std::vector<std::string> words;
  for (const Koma* koma : komas) words.push_back(koma->xy().str());
  return join(words, " ");
}

}  // namespace solvane
