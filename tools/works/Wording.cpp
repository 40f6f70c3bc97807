/*
 * Words a draft in Japanese from the motifs already found, without any search. A title joins the
 * king's place to the leading idea or, failing that, to the pieces of the first and last checks. A
 * description walks through the main line, where check `i` is move `2 * i` and its reply is the
 * move after.
 */
#include "works/Wording.h"

#include <algorithm>

#include "solver/Notation.h"
#include "solver/PositionText.h"
#include "util/Text.h"

namespace solvane::works {
namespace {

using namespace server;

/// The piece as the solver first sees it, unless it is better known promoted.
std::string plainNameOf(Piece piece) {
  // A promoted knight is thus called a knight, while a promoted rook or pawn keeps its promoted
  // name.
  return std::string(spokenName(piece.isMajor() || piece.kind() == kPawn ? piece : Piece(kAttacker, piece.kind())));
}

std::string whereTheKingStands(Square king) {
  const bool onSide = fileOf(king) == 1 || fileOf(king) == ShogiConst::BANX;
  if (rankOf(king) == 1) return onSide ? "隅の玉" : "一段玉";
  // This comes before the test for the side, so a king on file 1 is 端の玉 on rank 3 but 中段玉 on rank
  // 4.
  if (rankOf(king) >= 4) return "中段玉";
  return onSide ? "端の玉" : rankOf(king) == 2 ? "二段玉" : "三段玉";
}

// The first match wins, so the order ranks the ideas: three sacrifices outweigh a double check.
// One or two sacrifices alone give no idea, and the empty result makes `titleOf` name pieces
// instead.
std::string ideaOf(const Draft& draft) {
  const Motifs& motifs = draft.motifs;
  if (motifs.count(&CheckMotifs::avoidsPawnDropMate) > 0) return "打てない歩";
  if (motifs.count(&CheckMotifs::metByInterposition) > 0) return "合駒の先";
  if (motifs.count(&CheckMotifs::sacrifice) >= 3) return "捨て駒の妙";
  if (motifs.count(&CheckMotifs::doubleCheck) > 0) return "二つの利き";
  if (motifs.count(&CheckMotifs::declinesPromotion) > 0) return "成るか否か";
  if (motifs.count(&CheckMotifs::discovered) > 0) return "かげの駒";
  return "";
}

/// Empty for a plain check.
std::string remarkOn(const CheckMotifs& check, const std::string& move, const std::string& reply) {
  if (check.avoidsPawnDropMate) return move + "のところで歩を打つと、打ち歩詰めの反則です。";
  if (check.declinesPromotion) return move + "と、成らずに指すのが急所です。";
  if (check.doubleCheck) return move + "は両王手で、合駒が利きません。";
  if (check.discovered) return move + "は開き王手です。";
  if (check.metByInterposition) return move + "には" + reply + "の合駒が最善の受けです。";
  return "";
}

}  // namespace

std::string titleOf(const Draft& draft) {
  const std::string king = whereTheKingStands(draft.position.king(kDefender));
  if (const std::string idea = ideaOf(draft); !idea.empty()) return king + "・" + idea;
  // Naming the piece would be the whole answer.
  if (draft.plies() == 1) return king + "に一撃";
  // In a fixed order, which does not tell which moves first.
  const auto [weaker, stronger] = std::minmax(draft.motifs.checks.front().piece, draft.motifs.checks.back().piece,
                                              [](Piece a, Piece b) { return a.kind() < b.kind(); });
  if (weaker.kind() == stronger.kind()) return king + "・" + plainNameOf(stronger) + "の働き";
  // A promoted pawn is itself called と, so joining it with と would double the letter.
  return king + "・" + plainNameOf(stronger) + (weaker == Piece(kAttacker, kPawn, true) ? "に" : "と") +
         plainNameOf(weaker);
}

std::string descriptionOf(const Draft& draft) {
  std::vector<std::string> names = moveNames(banOf(draft.position), lineOf(draft.mainLine()));
  std::string text = join(names, "") + "までの" + lengthName(draft.plies()) + "。";
  // The mating check has no reply. Three plies give two checks, and the second would read
  // `names[3]`, one past the end, without this empty name. It is added after the join, which needs
  // the true moves alone.
  names.emplace_back();
  std::vector<std::string> sacrifices;
  for (std::size_t i = 0; i < draft.motifs.checks.size(); ++i) {
    const CheckMotifs& check = draft.motifs.checks[i];
    text += remarkOn(check, names[2 * i], names[2 * i + 1]);
    if (check.sacrifice) sacrifices.push_back(names[2 * i]);
  }
  if (!sacrifices.empty()) text += join(sacrifices, "、") + "の捨て駒が見どころです。";
  const std::string& mateName = draft.motifs.mateName;
  return text + (mateName.empty() ? "最後は" + std::string(spokenName(draft.motifs.matingPiece)) + "で仕留めます。"
                                  : "詰め上がりは" + mateName + "です。");
}

}  // namespace solvane::works
