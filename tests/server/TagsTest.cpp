/*
 * Checks how tags are named, listed, searched for and locked, with requests sent by guests of
 * different levels. The fixture is built anew for each test, so ids of new tags start at 2, after
 * the sample tag. `save` and `search` both send their tags as numbered form rows made by `slots`,
 * in which 0 stands for an empty slot.
 */
#include "server/Expect.h"
#include "util/Text.h"

namespace solvane::server {
namespace {

using testing::ElementsAre;

/// Every sample work carries this tag, locked, in its first slot.
constexpr int kSampleTag = 1;

class Tags : public testing::Test {
 protected:
  // Fills the list up with zeros to `count` and numbers the rows from 1, so {1, 5} with a count of
  // 4 gives tags 1, 5, 0 and 0.
  static FormVars slots(std::vector<int> tags, int count) {
    tags.resize(count);
    FormVars fields;
    for (int slot = 1; slot <= count; ++slot) fields.setRow(slot, {{"tag", tags[slot - 1]}});
    return fields;
  }

  // Sends all ten slots each time, so a slot left out of `tags` is sent as empty and not as
  // unchanged.
  static bool save(const Player& sender, int workId, const std::vector<int>& tags) {
    FormVars fields = slots(tags, 10);
    fields.set("work_id", workId);
    return sender.post("tags/settingTag/", fields).get("res") == "1";
  }

  static FormVars regist(const Player& sender, std::string_view name) {
    return sender.post("tags/registTag/", {{"tag_name", percentEncode(name)}});
  }

  // Gives the id of a name that is already listed too, and 0 if the name is refused.
  int tag(std::string_view name) { return regist(player, name).number("id").intOr(0); }

  std::vector<std::string> search(const std::vector<int>& tags) {
    FormVars fields = slots(tags, 4);
    fields.set("page", 1);
    return column(player.post("tags/search/", fields), "id");
  }

  FormVars list(int sortCode, const char* filter = "", int page = 1) {
    return player.post("tags/getList/", {{"sort_code", sortCode}, {"page", page}, {"input_name", filter}});
  }

  // Has to be declared before `player`, which is made from it.
  TestServer server{sampleWorks(2)};
  Player player = server.guest(3);
};

TEST_F(Tags, ANameIsListedOnceAndOnlyIfItIsFit) {
  // Spaces at the ends are dropped, but "%41" is kept as typed and not decoded a second time.
  EXPECT_EQ(regist(player, " 捨て駒 %41 "),
            (FormVars{{"re_error", 0}, {"id", 2}, {"name", percentEncode("捨て駒 %41")}}));
  EXPECT_EQ(tag("捨て駒 %41"), 2);
  for (const std::string& name : {std::string(" "), std::string(21, 'a'), std::string("二\r行")}) {
    EXPECT_EQ(regist(player, name), (FormVars{{"re_error", 1}})) << name;
  }
  // The name is fit, so it is the level of the guest, 2 instead of 3, that is refused.
  EXPECT_EQ(regist(server.guest(2), "両王手"), (FormVars{{"re_error", 1}}));
}

TEST_F(Tags, TheListIsSortedFilteredAndPaged) {
  const int c = tag("c");
  const int b = tag("b%41");
  tag("a");
  save(player, 1, {kSampleTag, b, c});
  save(player, 2, {kSampleTag, c});
  // Takes the place of the save before it, so b is on two works, c on one and a on none.
  save(player, 2, {kSampleTag, b});

  // By use, then in the order of creation, then by name.
  EXPECT_THAT(column(list(0), "name"), ElementsAre("頭金", "b%41", "c", "a"));
  EXPECT_THAT(column(list(1), "name"), ElementsAre("頭金", "c", "b%41", "a"));
  EXPECT_THAT(column(list(2), "name"), ElementsAre("a", "b%41", "c", "頭金"));
  // The "%" is matched as a character. As a wildcard it would find all four names.
  EXPECT_THAT(column(list(0, "%"), "name"), ElementsAre("b%41"));
  EXPECT_THAT(list(3), IsError(2));

  // Thirteen more make 17 tags, and the second page holds just the last, so a page has 16.
  for (int number = 5; number <= 17; ++number) tag(std::to_string(number));
  EXPECT_EQ(list(1, "", 2), (FormVars{{"page", 2}, {"maxpage", 2}, {"id1", 17}, {"name1", "17"}}));
}

TEST_F(Tags, ASearchFindsTheWorksWithEveryChosenTag) {
  const int a = tag("a");
  const int b = tag("b");
  save(player, 1, {kSampleTag, a, a});
  save(player, 3, {kSampleTag, b, a});

  // Empty slots do not narrow the search.
  EXPECT_THAT(search({0, 0, a}), ElementsAre("1", "3"));
  // Work 1 has the first two tags but not b, and naming a twice does not make up for it.
  EXPECT_THAT(search({kSampleTag, a, a, b}), ElementsAre("3"));
}

TEST_F(Tags, WhatTheAuthorSetsIsLockedToOthers) {
  const Player author = server.guest(3);
  const int work = server.publish(author, sampleWork(1));
  const int a = tag("妙手");
  const int b = tag("b");

  EXPECT_FALSE(save(server.guest(2), work, {kSampleTag, a}));
  EXPECT_TRUE(save(player, work, {kSampleTag, a}));
  // Empties the first slot, keeps the tag that the player set and adds b, which becomes locked.
  EXPECT_TRUE(save(author, work, {0, a, b}));
  // Would empty the third slot, which the author has locked.
  EXPECT_FALSE(save(player, work, {b, b, 0}));
  // Leaves b in place, so the unknown tag is what is refused.
  EXPECT_FALSE(save(player, work, {999, a, b}));

  const FormVars detail = player.post("works/getWorkDetail//" + std::to_string(work));
  EXPECT_EQ(detail.row(1), (FormVars{{"tag_id", 0}, {"tag_name", ""}, {"lock_flg", 0}}));
  // Still open to others, although the author sent it again: the lock goes to what the author
  // changed, not to all that the author sent.
  EXPECT_EQ(detail.row(2), (FormVars{{"tag_id", a}, {"tag_name", percentEncode("妙手")}, {"lock_flg", 0}}));
  EXPECT_EQ(detail.row(3), (FormVars{{"tag_id", b}, {"tag_name", "b"}, {"lock_flg", 1}}));
  EXPECT_EQ(column(detail, "tag_id").size(), 10U);
}

}  // namespace
}  // namespace solvane::server
