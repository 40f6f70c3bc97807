/*
 * Writes works out as text and reads them back, one with many fields filled and one with few, and
 * then checks that faulty text throws.
 */
#include "solver/Work.h"

#include <gmock/gmock.h>

namespace solvane::server {
namespace {

TEST(Work, ComesBackFromItsText) {
  const Work full{.title = "金の 捨て駒",
                  .level = 30,
                  .csv = "5111_",
                  .variations = {{"05520", "51520", "05530"}, {"05520", "51520", "54531"}},
                  .wrongLines = {{{"05420"}, "51420@42412", "△同玉で詰みません。"}},
                  .description = "初手が急所です。",
                  .tags = {"三手詰", "捨て駒"}};
  const Work bare{.title = "頭金", .csv = "5111_", .variations = {{"05520"}}};
  EXPECT_THAT(readWorks("# A remark\n" + workText(full) + "\n" + workText(bare)), testing::ElementsAre(full, bare));
}

TEST(Work, FaultyTextIsRefused) {
  const std::string good = "work a\nposition 5111_\nsolution 05520\n";
  // The good text ends in a newline, so what is added forms a line of its own. Level 31 is
  // refused, while the full work above passes with 30.
  for (const std::string& text : {"level 1\n" + good, good + "level 31", good + "colour red", good + "solution",
                                  good + "wrong 05420 | 51420", good + "work b\nposition 5111_"}) {
    EXPECT_THROW(readWorks(text), std::runtime_error) << text;
  }
}

}  // namespace
}  // namespace solvane::server
