/*
 * Checks the search of a list for an element, compared either as text or by numeric value.
 */
#include "util/Util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace solvane {
namespace {

TEST(Util, ComparesElementsAsTextOrAsNumbers) {
  const std::vector<std::string> texts = {"03", "x"};
  EXPECT_TRUE(Util::isArrayByString(texts, "x"));
  EXPECT_FALSE(Util::isArrayByString(texts, "3"));
  EXPECT_TRUE(Util::isArrayByNumber(texts, 3));
  // "x" is no number, so it must not pass for 0.
  EXPECT_FALSE(Util::isArrayByNumber(texts, 0));

  const std::vector numbers = {5, 7};
  EXPECT_TRUE(Util::isArrayByString(numbers, "7"));
  EXPECT_FALSE(Util::isArrayByNumber(numbers, 6));
}

}  // namespace
}  // namespace solvane
