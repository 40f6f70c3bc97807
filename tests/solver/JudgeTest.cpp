/*
 * Holds the judge to its verdicts on small mate problems. Each position is written as short piece
 * words and turned into a position string by problem(), then judged alone or with a proposed line.
 * A sound problem yields a work with its variations, tags, level and explained wrong checks; an
 * unsound one yields a fault and a reason in Japanese.
 */
#include "solver/Judge.h"

#include <gmock/gmock.h>

#include "Problems.h"

namespace solvane::server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Judge, NamesTheFaultAndTheMoveThatShowsIt) {
  struct Case {
    std::string_view pieces;
    Line line;
    Fault fault;
    std::string reason;
  };
  const Case cases[] = {
      {"k51 P53 P55 G*", {}, Fault::BadPosition, "二歩"},
      {"k51 P53 G*", {"05550"}, Fault::BadLine, "王手でない"},
      {"k51 P53", {}, Fault::NoMate, "詰みません"},
      {"k52 P54 G* G*", {"05530"}, Fault::Unfinished, "終わっていません"},
      {"k21 P23 G* G*", {"05320", "21110", "05220"}, Fault::Refuted, "2手目△１二玉"},
      {"k53 p31 p41 p51 P55 G* G* G*", {"05540", "53420", "05430"}, Fault::LongerDefence, "2手目△５二玉"},
      {"k52 P54 N65 G* G*", {"05530", "52510", "05520"}, Fault::SecondSolution, "1手目▲５三歩成"},
      {"k51 P53 G* G*", {}, Fault::PiecesLeft, "余ります"},
  };
  for (const auto& [pieces, line, fault, reason] : cases) {
    // The line may be empty, which leaves the judge to find the solution itself. The reason is
    // matched by a fragment, so its other wording can change freely.
    const Judgement judgement = judge(problem(pieces), line);
    EXPECT_EQ(judgement.fault, fault) << pieces;
    EXPECT_THAT(judgement.reason, HasSubstr(reason));
  }
  // With so small a limit as 2 the judge cannot finish, and it must say so and not report a fault
  // in the problem.
  EXPECT_EQ(judge(problem("k52 P54 G* G*"), {}, 2).fault, Fault::Undecided);
}

TEST(Judge, ASoundProblemBecomesAWork) {
  const Work work = judge(problem("k51 P53 G*")).work;
  EXPECT_THAT(work.variations, ElementsAre(Line{"05520"}));
  EXPECT_THAT(work.tags, ElementsAre("一手詰", "頭金"));
  EXPECT_LE(work.level, 2);
  // The pawn on 53 promotes on 52 and the king on 51 takes it, so the reply is 51520.
  EXPECT_THAT(work.wrongLines,
              testing::Contains(WrongLine{{"53521"}, "51520", "▲５二歩成は△同玉と取られて詰みません。"}));
}

TEST(Judge, ExplainsAWrongCheckByWhatTheReplyDoes) {
  struct Case {
    std::string_view pieces;
    WrongLine line;
  };
  // The first two rows share a position, and the rook that moves decides the reply. When the one
  // on 14 leaves, the king takes the one on 11; when the one on 11 leaves, the king runs to 31.
  const Case cases[] = {
      {"p32 R11 R14 k22", {{"14240"}, "22110", "▲２四飛は△１一玉と飛車を取られて詰みません。"}},
      {"p32 R11 R14 k22", {{"11131"}, "22310", "▲１三飛引成は△３一玉と逃げられて詰みません。"}},
      {"+R25 +B11 k13", {{"25150"}, "14214", "▲１五龍は△１四歩と合駒をされて詰みません。"}},
      {"p31 +P12 L44 g33 B* k32", {{"07140"}, "33230", "▲１四角は△２三金と移動合をされて詰みません。"}},
  };
  for (const auto& [pieces, line] : cases) {
    EXPECT_THAT(judge(problem(pieces)).work.wrongLines, testing::Contains(line)) << pieces;
  }
}

TEST(Judge, StoresBothChoicesOfPromotion) {
  // The two lines differ only in the last digit of the first move, 0 for staying unpromoted and 1
  // for promoting. The line that was passed in comes first.
  EXPECT_THAT(judge(problem("p11 S14 k22 +R34 L42 g44 r54 K67"), {"14230", "22210", "34320"}).work.variations,
              ElementsAre(Line{"14230", "22210", "34320"}, Line{"14231", "22210", "34320"}));
}

TEST(Judge, ToleratesWhatComposersTolerate) {
  const std::string futileOnTheWay = problem("G14 k22 n42 p44 +R45 +B54");
  // The search counts futile interpositions and needs 7 plies, whereas the stored variation has
  // only 3.
  EXPECT_EQ(findMate(futileOnTheWay).line.size(), 7);
  EXPECT_EQ(judge(futileOnTheWay).work.variations.at(0), (Line{"45250", "22110", "25210"}));

  const std::string detourAtTheThirdPly = problem("n11 k13 +B16 p22 P25 L33 n34 N* G* G*");
  // The position after these three moves is still a mate, yet the problem counts as sound.
  EXPECT_EQ(findMate(detourAtTheThirdPly, {"05140", "13120", "05130"}).verdict, MateAnswer::Verdict::Mate);
  EXPECT_TRUE(judge(detourAtTheThirdPly).isSound());
}

TEST(Judge, ALineMayEndWhereOnlyFutileInterpositionsRemain) {
  const Judgement judgement = judge(problem("k11 p12 p22 N33 R*"), {"06910"});
  ASSERT_TRUE(judgement.isSound()) << judgement.reason;
  EXPECT_EQ(judgement.work.mainLine(), Line{"06910"});
  // The rook mates from other distances along the rank too, and those drops are kept as variations
  // beside the main line.
  EXPECT_THAT(judgement.work.variations, testing::IsSupersetOf({Line{"06210"}, Line{"06510"}}));
}

}  // namespace
}  // namespace solvane::server
