// Holds what the help and the tutorial teach against the engine, the solver and the server's rules.

#include <gmock/gmock.h>

#include <set>

#include "comshogi/Boards.h"
#include "core/Rules.h"
#include "shell/help/pages/Contents.h"
#include "solver/Convention.h"
#include "solver/Judge.h"
#include "solver/Notation.h"
#include "solver/PositionText.h"
#include "solver/Problems.h"
#include "util/Text.h"

namespace solvane::help {
namespace {

using namespace server;

// Gathers the blocks of one kind, the tutorial's first and then the help's, as copies.
template <class Kind>
std::vector<Kind> blocksOf() {
  std::vector<Kind> blocks;
  for (const Page& page : joined({tutorialPages(), helpPages()})) {
    for (const Block& block : page.blocks) {
      if (const Kind* wanted = std::get_if<Kind>(&block)) blocks.push_back(*wanted);
    }
  }
  return blocks;
}

// Diagrams sit in two kinds of block, and both are read here. A new kind that holds a diagram has
// to be added, or the tests below would pass over it.
std::vector<Diagram> allDiagrams() {
  std::vector<Diagram> diagrams;
  for (const Boards& row : blocksOf<Boards>())
    diagrams.insert(diagrams.end(), row.diagrams.begin(), row.diagrams.end());
  for (const BoardAndText& block : blocksOf<BoardAndText>()) diagrams.push_back(block.diagram);
  return diagrams;
}

std::string nameOf(const Diagram& diagram) { return std::string(diagram.pieces) + " / " + std::string(diagram.moves); }

// Takes the position after the diagram's moves, not the one drawn at the start. Check, Forced and
// Mate also require that the defender is the one to answer.
void expectVerdict(const Position& shown, Verdict verdict) {
  MateSearch search(kDefaultNodes);
  // Judged only when a verdict asks for it. An unsound problem gives 0, which can't pass for a
  // mate in three.
  const auto soundPlies = [&] {
    const Judgement judgement = judge(csvOf(shown));
    return judgement.isSound() ? judgement.work.plies() : 0;
  };
  const bool answering = shown.turn() == kDefender;
  switch (verdict) {
    case Verdict::MateInOne: EXPECT_EQ(Convention(search).mateLength(shown), 1); break;
    case Verdict::MateInThree: EXPECT_EQ(soundPlies(), 3); break;
    // Check and Mate rest on the same question with opposite answers: whether futile
    // interpositions are all that the defender has left.
    case Verdict::Check: EXPECT_TRUE(answering && !onlyFutileInterpositionsRemain(shown)); break;
    case Verdict::Forced: EXPECT_TRUE(answering && search.mates(shown)); break;
    case Verdict::Mate: EXPECT_TRUE(answering && onlyFutileInterpositionsRemain(shown)); break;
    case Verdict::NoMate: EXPECT_FALSE(search.mates(shown)); break;
    // Moves that can't be read never get this far, so a Foul here means that the engine accepted
    // the move.
    case Verdict::Foul: ADD_FAILURE() << "the move is legal"; break;
    case Verdict::None: break;
  }
}

TEST(HelpPages, TheDotsAreWhereTheEngineLetsThePieceGo) {
  for (const Diagram& diagram : allDiagrams()) {
    if (diagram.reach.empty()) continue;
    // The piece listed first is the one whose dots are checked. Only a small k there gives the
    // turn to the other side.
    const std::string mover = split(diagram.pieces, " ").front();
    const Ban ban = boardOf(diagram.pieces, mover[0] == 'k' ? ShogiConst::TURN_CODE_GOTE : ShogiConst::TURN_CODE_SENTE);
    std::set<std::string> squares;
    for (const Xyxyn move : ban.getAbleHands()) {
      const std::string to = move.str().substr(2, 2);
      // The third and fourth characters of a move are its target, so one that begins 2132 goes to
      // 32. On a diagram of four files, a target of 51 is off the picture and is left out. The set
      // counts two moves to one square once.
      if (to[0] - '0' <= diagram.files && to[1] - '0' <= diagram.ranks) squares.insert(to);
    }
    // The dots may be written in any order, but a missing, extra or repeated one fails.
    EXPECT_THAT(split(diagram.reach, " "), testing::UnorderedElementsAreArray(squares)) << nameOf(diagram);
  }
}

TEST(HelpPages, EveryExampleIsWhatItsCaptionAndVerdictSay) {
  for (const Diagram& diagram : allDiagrams()) {
    // Diagrams with dots are held to the engine by the test above.
    if (!diagram.reach.empty()) continue;
    SCOPED_TRACE(nameOf(diagram));
    const auto [start, flaw] = readPosition(problem(diagram.pieces));
    ASSERT_EQ(flaw, Flaw::None);
    const Line line = diagram.moves.empty() ? Line{} : split(diagram.moves, " ");
    const auto moves = readLine(start, line);
    // A line that can't be played must be marked as a foul. There is no position after it, so
    // neither the verdict nor the caption is checked further.
    if (!moves) {
      EXPECT_EQ(diagram.verdict, Verdict::Foul);
      continue;
    }
    expectVerdict(start.after(*moves), diagram.verdict);

    const bool namesMove =
        diagram.caption.find("▲") != std::string::npos || diagram.caption.find("△") != std::string::npos;
    if (!line.empty() && namesMove) {
      // Names are worked out from the start through the whole line, and the caption must end with
      // the last one: after three moves, the name of the third.
      EXPECT_THAT(std::string(diagram.caption), testing::EndsWith(moveNames(banOf(start), line).back()));
    }
  }
}

TEST(HelpPages, APiecePickedInACaptionIsMarkedOnItsDiagram) {
  int picked = 0;
  for (const Diagram& diagram : allDiagrams()) {
    if (diagram.caption.find("選んだ") == std::string_view::npos) continue;
    ++picked;
    // Stops here on a wrong length, because the next lines read both characters.
    ASSERT_EQ(diagram.selected.size(), 2) << nameOf(diagram);
    // A leading 0 means a piece in hand, and the second digit its place in PLNSGRBK. So 05 picks
    // index 4, the G, and looks for G* among the pieces; 21 stands for a square and is looked up
    // as it is.
    const bool inHand = diagram.selected[0] == '0';
    const std::string word =
        inHand ? std::string(1, "PLNSGRBK"[diagram.selected[1] - '1']) + "*" : std::string(diagram.selected);
    EXPECT_THAT(std::string(diagram.pieces), testing::HasSubstr(word)) << nameOf(diagram);
  }
  // Fails if no caption uses the word any more, since the loop would then check nothing.
  EXPECT_GT(picked, 0);
}

TEST(HelpPages, TheTutorialNamesThePromotedPiecesAndShowsThemAll) {
  const auto shows = [](const Page& page) {
    return std::ranges::any_of(page.blocks,
                               [](const Block& block) { return std::holds_alternative<PromotedFaces>(block); });
  };
  const auto page = std::ranges::find_if(tutorialPages(), shows);
  // The iterator is compared with the end from a second call, so tutorialPages() has to hand out
  // the same list each time.
  ASSERT_NE(page, tutorialPages().end());
  EXPECT_TRUE(std::ranges::any_of(page->blocks, [](const Block& block) {
    const Text* text = std::get_if<Text>(&block);
    return text && text->text.find("成駒") != std::string_view::npos;
  }));
}

TEST(HelpPages, TheFiguresAreTheServers) {
  // Nothing is put between the texts, so a claim can run on from a name into its text. Changing
  // what is appended, or in which order, can break such a match.
  std::string book;
  for (const Text& block : blocksOf<Text>()) book += block.text;
  for (const Tip& block : blocksOf<Tip>()) book += block.text;
  for (const Control& block : blocksOf<Control>()) book += block.text;
  for (const Term& block : blocksOf<Term>()) book.append(block.name).append(block.text);
  for (const Feature& block : blocksOf<Feature>()) book.append(block.name).append(block.text);

  // Adds up the works needed to leave each level below the given one: for 4, those of levels 3, 2
  // and 1. Level 1 gives 0.
  const auto worksUpTo = [](int level) {
    int works = 0;
    while (--level > 0) works += rules::worksToLeave(level);
    return works;
  };
  // Each # stands for the figure from the rules. The words around it tie the number to its own
  // sentence, so rewording a page means changing its claim here too.
  const std::pair<const char*, int> claims[]{
      {"LV 1 の作品で#、", rules::experienceFor(1)},
      {"上がるごとに#ずつ", rules::experienceFor(2) - rules::experienceFor(1)},
      {"、#題で LV 4", worksUpTo(4)},
      {"、#題で LV 7", worksUpTo(7)},
      {"LV #作品のタグ", rules::kTagLevel},
      {"LV #　ライト", rules::kLightLevel},
      {"LV #　イベント", rules::kEventLevel},
      {"LV #コロッセオ", rules::kClassLevels[0]},
      {"LV #　創作", rules::kCreationLevel},
      {"ログインで#枚", rules::kStartingCoins},
      {"正解するたびに#枚", rules::kFirstSolveCoins},
      {"ライト　#枚", rules::kLightPrice},
      {"枚#題分", rules::kLightsPerPurchase},
      {"再挑戦　#枚", rules::kFestivalRetryPrice},
      {"詰チェック　#枚創作", rules::kMateCheckPrice},
      {"同一作チェック　#枚", rules::kTwinCheckPrice},
      {"余詰チェック　#枚", rules::kRunPrice},
      {"創作枠の追加　#枚", rules::kSlotPrice},
      {"作品は#作まで", rules::kFreeSlots},
      {"先着#人", rules::kFestivalFlags},
      {"#題解くと記録", rules::kColosseumWorks},
      {"#位までは入賞", rules::kLastPrizeRank},
  };
  for (const auto& [words, figure] : claims) {
    const std::string claim = replaceAll(words, "#", std::to_string(figure));
    EXPECT_NE(book.find(claim), std::string::npos) << claim;
  }
}

}  // namespace
}  // namespace solvane::help
