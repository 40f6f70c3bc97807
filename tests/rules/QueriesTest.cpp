#include "rules/Queries.h"

#include <gmock/gmock.h>

#include "comshogi/ShogiConst.h"

namespace solvane {
namespace {

const std::string kProblem(ShogiConst::TUME_CSV);
const std::string kPawnOn53 = "5301" + kProblem.substr(4);

TEST(Queries, AnswerInOneLine) {
  EXPECT_EQ(rules::answer("moves " + kPawnOn53 + " 1"), "53520 53521");
  EXPECT_EQ(rules::answer("checks  " + kPawnOn53 + " 1\r"), "53520 53521");
  EXPECT_EQ(rules::answer("checks " + kPawnOn53 + " 2"), "");
  EXPECT_EQ(rules::answer("perft " + std::string(ShogiConst::DEFAULT_CSV) + " 1 2"), "900");
}

TEST(Queries, TellMateFromNoMateAndFromNotKnowing) {
  const std::string goldInHand = std::string(kPawnOn53).replace(30 * 5, 4, "0501");
  EXPECT_EQ(rules::answer("mate " + goldInHand), "mate 05520");
  EXPECT_EQ(rules::answer("mate " + kPawnOn53), "none");
  EXPECT_EQ(rules::answer("mate " + kPawnOn53 + " 1"), "unknown");
}

TEST(Queries, RefuseWhatTheyCannotRead) {
  const std::string lines[] = {
      "",           "best " + kProblem + " 1", "moves " + kProblem,        "moves 5111_ 1",
      "mate 5111_", "mate " + kProblem + " 0", "moves " + kProblem + " 3", "perft " + kProblem + " 1 -1"};
  for (const std::string& line : lines) EXPECT_THAT(rules::answer(line), testing::StartsWith("error: ")) << line;
}

TEST(Queries, HelpShowsEachQueryAndAnExampleThatWorks) {
  const std::string help = rules::help();
  for (const char* usage : {"moves CSV TC", "checks CSV TC", "perft CSV TC DEPTH", "mate CSV [NODES]"})
    EXPECT_THAT(help, testing::HasSubstr(usage));
  EXPECT_THAT(help, testing::HasSubstr(std::string(rules::kExample.query) + "\nanswers\n  " +
                                       std::string(rules::kExample.answer) + "\n"));
  EXPECT_EQ(rules::answer(rules::kExample.query), rules::kExample.answer);
}

}  // namespace
}  // namespace solvane
