#include "works/Wording.h"

#include "solver/Notation.h"
#include "solver/PositionText.h"
#include "util/Text.h"

namespace solvane::works {
namespace {

using namespace server;

std::string nameOf(Piece piece) {
  return piece == Piece(kAttacker, kPawn, true) ? "と金" : std::string(pieceName(piece));
}

std::string whereTheKingStands(Square king) {
  const bool onSide = fileOf(king) == 1 || fileOf(king) == ShogiConst::BANX;
  if (rankOf(king) == 1) return onSide ? "隅の玉" : "一段玉";
  if (rankOf(king) >= 4) return "中段玉";
  return onSide ? "端の玉" : rankOf(king) == 2 ? "二段玉" : "三段玉";
}

std::string ideaOf(const Draft& draft) {
  const Motifs& motifs = draft.motifs;
  if (motifs.count(&CheckMotifs::avoidsPawnDropMate) > 0) return "打てない歩";
  if (motifs.count(&CheckMotifs::metByInterposition) > 0) return "合駒の先";
  if (motifs.count(&CheckMotifs::sacrifice) >= 3) return "捨て駒づくし";
  if (motifs.count(&CheckMotifs::doubleCheck) > 0) return "二つの利き";
  if (motifs.count(&CheckMotifs::declinesPromotion) > 0) return "成るか成らぬか";
  if (motifs.count(&CheckMotifs::discovered) > 0) return "かげの駒";
  return "";
}

/// Empty for a plain check.
std::string remarkOn(const CheckMotifs& check, const std::string& move, const std::string& reply) {
  if (check.avoidsPawnDropMate) return move + "のところで歩を打つと、打ち歩詰めの反則です。";
  if (check.declinesPromotion) return move + "と、成らずに指すのが急所です。";
  if (check.doubleCheck) return move + "は両王手で、合駒が利きません。";
  if (check.sacrifice) return move + "と" + nameOf(check.piece) + "を捨てるのが好手です。";
  if (check.discovered) return move + "は開き王手です。";
  if (check.metByInterposition) return move + "には" + reply + "の合駒が最善の受けです。";
  return "";
}

}  // namespace

std::string titleOf(const Draft& draft) {
  const std::string idea = ideaOf(draft);
  const std::string lead = nameOf(draft.motifs.checks.front().piece);
  const std::string finisher = nameOf(draft.motifs.matingPiece);
  const std::string king = whereTheKingStands(draft.position.king(kDefender));
  if (!idea.empty()) return king + "・" + idea;
  // Naming the piece would be the whole answer.
  if (draft.plies() == 1) return king + "に一撃";
  if (draft.motifs.count(&CheckMotifs::sacrifice) == 0) return king + "を追う" + finisher;
  return lead == finisher ? king + "と" + finisher : king + "に" + finisher + "と" + lead;
}

std::string descriptionOf(const Draft& draft) {
  std::vector<std::string> names = moveNames(banOf(draft.position), lineOf(draft.mainLine()));
  std::string text = join(names, "") + "までの" + lengthName(draft.plies()) + "。";
  names.emplace_back();
  for (std::size_t i = 0; i < draft.motifs.checks.size(); ++i) {
    text += remarkOn(draft.motifs.checks[i], names[2 * i], names[2 * i + 1]);
  }
  const std::string& mateName = draft.motifs.mateName;
  return text + (mateName.empty() ? nameOf(draft.motifs.matingPiece) + "の利きで詰め上がります。"
                                  : "詰め上がりは" + mateName + "です。");
}

}  // namespace solvane::works
