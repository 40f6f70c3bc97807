/*
 * Checks that form fields survive encoding and parsing, that bodies which are no form are refused,
 * and that decoding and number reading cope with damaged text. The form tests mostly go round
 * trip, comparing what was set with what comes back.
 */
#include "util/FormVars.h"

#include <gtest/gtest.h>

#include "util/Text.h"

namespace solvane {
namespace {

TEST(FormVars, FreeTextSurvivesBothLayersOfEncoding) {
  FormVars sent{{"id", 7}};
  sent.setText("name", "歩 & 香+50%");
  // 歩 is E6 AD A9 in UTF-8. The %25 shows that its percent signs were escaped again.
  EXPECT_NE(sent.encode().find("%25E6%25AD%25A9"), std::string::npos);

  const FormVars received = FormVars::parse(sent.encode()).value();
  EXPECT_EQ(received.text("name"), "歩 & 香+50%");
  EXPECT_TRUE(received.number("id") == 7);
}

TEST(FormVars, AFormGoesOutInTheOrderItsFieldsWereFirstSet) {
  FormVars form{{"session_key", "k"}, {"game_id", 2}, {"work_id", 7}};
  form.merge({{"second", 30}, {"ans_hand", "7776"}});
  form.set("work_id", 8);
  form.erase("game_id");
  form.set("game_id", 2);
  // Setting a present key keeps its place, while game_id, erased and set again, goes last.
  EXPECT_EQ(form.encode(), "session_key=k&work_id=8&second=30&ans_hand=7776&game_id=2");
  EXPECT_EQ(FormVars::parse(form.encode())->encode(), form.encode());
  EXPECT_EQ(form.get("ans_hand"), "7776");
  // Equality disregards the order that encoding keeps.
  EXPECT_EQ(form,
            (FormVars{{"game_id", 2}, {"ans_hand", "7776"}, {"second", 30}, {"work_id", 8}, {"session_key", "k"}}));
}

TEST(FormVars, RefusesWhatIsNoForm) {
  for (const char* body : {"<html lang=ja>", "Service Unavailable", "a=1&broken", "=1", R"({"a=b"})"}) {
    EXPECT_FALSE(FormVars::parse(body)) << body;
  }
  EXPECT_EQ(FormVars::parse("&a=x+y&b=\n"), (FormVars{{"a", "x y"}, {"b", ""}}));
}

// id11 belongs to row 11, though its key begins with "id1".
TEST(FormVars, ARowHoldsOnlyTheKeysWithItsOwnNumber) {
  const FormVars list{{"id1", 5}, {"name1", "a"}, {"id11", 6}, {"maxpage", 1}};
  EXPECT_EQ(list.row(1), (FormVars{{"id", 5}, {"name", "a"}}));
  EXPECT_TRUE(list.row(2).empty());
}

TEST(Text, DecodingSurvivesStrayPercentsAndBrokenUtf8) {
  EXPECT_EQ(percentDecode("100% %4 %zz%41%"), "100% %4 %zzA%");
  // Each byte of a cut-off, overlong or surrogate sequence becomes one replacement character.
  EXPECT_EQ(percentDecode("%E6%AD!%C0%80%ED%A0%80"), "��!�����");
  EXPECT_EQ(firstCharacters("詰a将棋", 3), "詰a将");
}

TEST(Number, AMissingValueFailsEveryComparison) {
  for (const char* text : {"", "x", "1x", "nan", "inf", "1e999"}) {
    const Number number(text);
    // Like NaN, such a number does not even equal itself.
    EXPECT_FALSE(number == 0 || number < 4 || number >= 4 || number == number) << text;
    EXPECT_FALSE(number.within(-9, 9));
  }
}

TEST(Number, BecomesAnIndexOnlyWhenWholeAndInRange) {
  EXPECT_EQ(Number("07").within(1, 7), 7);
  EXPECT_FALSE(Number("8").within(1, 7));
  EXPECT_FALSE(Number("1.5").within(1, 7));
  EXPECT_EQ(Number("1e30").clamped(0, 8), 8);
  EXPECT_EQ(numberText(24) + " " + numberText(4.25), "24 4.25");
}

}  // namespace
}  // namespace solvane
