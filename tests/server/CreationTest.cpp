/*
 * Follows a player's own problems from the saved position to the published work. A creation gets
 * its position, its answer line, its texts and then the send, in that order; the server judges it
 * at the send, and `okflg` tells the outcome: 2 for accepted, 0 for returned with a reason, 3 once
 * the creator has confirmed it. The tests also cover later edits, resets, other players' access
 * and the limit on unsent creations.
 */
#include "server/Creator.h"

namespace solvane::server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// `creator` is made from `server`, so `server` has to be declared first. `newWork` is the number
// the first accepted creation gets, right after the sample works.
class Creations : public testing::Test {
 protected:
  TestServer server;
  const Creator creator{server};
  const std::string newWork = std::to_string(sampleWorks().size() + 1);
};

TEST_F(Creations, ASoundOneIsPublishedAndFollowsItsCreatorsEdits) {
  const FormVars row = creator.submit(1, kSound, kSoundLine);
  EXPECT_THAT(row, Holds({{"okflg", 2}, {"answer_csv", kSoundLine}, {"finish_flg", 1}}));
  EXPECT_THAT(row.text("message"), testing::AllOf(HasSubstr("No." + newWork), HasSubstr(" e")));
  // Sending an accepted creation again must not count it twice, so `mc` stays at 1.
  creator.send(1);
  EXPECT_EQ(creator.record().get("mc"), "1");

  creator.post("creates/okCreate/", {{"id", 1}});
  creator.write(1, "頭金二連", "100% 押さえる");
  // Registers the tag to learn its id and puts it in the second slot. The second call therefore
  // replaces the first tag, which must be gone from the published work below.
  const auto tagWith = [&](std::string_view name) {
    const std::string tag = creator.post("tags/registTag/", {{"tag_name", percentEncode(name)}}).get("id");
    creator.post("concepts/saveTag/", {{"id", 1}, {"tag1", 0}, {"tag2", tag}, {"tag3", 0}, {"tag4", 0}});
  };
  tagWith("習作");
  tagWith("自信作");
  creator.post("authors/saveComment/", {{"author_comment", "はじめまして 50%41"}});
  EXPECT_THAT(creator.post("concepts/checkPriority", {{"id", 1}, {"check", 1}}), Holds({{"hope_priority", 1}}));
  // What follows is read after a restart, so it shows that the edits were stored and not just held
  // in memory.
  server.restart();

  EXPECT_THAT(creator.newest(), Holds({{"okflg", 3}, {"pre_description", "100% 押さえる"}, {"hope_priority", 1}}));
  EXPECT_EQ(creator.newest().text("pre_tag2_name"), "自信作");
  EXPECT_EQ(creator.list().text("authorComment"), "はじめまして 50%41");

  const Player reader = server.guest(7);
  const FormVars detail = reader.post("works/getWorkDetail//" + newWork);
  EXPECT_EQ(detail.text("desau"), "100% 押さえる");
  EXPECT_THAT(column(detail, "tag_name"), testing::Contains(percentEncode("自信作")));
  EXPECT_THAT(column(detail, "tag_name"), testing::Not(testing::Contains(percentEncode("習作"))));
  EXPECT_EQ(reader.post("works/getWorkInfo/" + newWork).text("title"), "頭金二連");
  EXPECT_EQ(reader.solve(std::stoi(newWork)).get("clearrank"), "1");
  // Once published, the position is fixed, while the texts and tags could still change above.
  EXPECT_THAT(creator.save(1, kMirrored), IsError(2));
}

TEST_F(Creations, AFaultyOneComesBackWithTheReason) {
  // Another player's accepted work must exist first, or the mirrored position below would have
  // nothing to equal.
  Creator(server).submit(1, kSound, kSoundLine);
  const std::array<std::string_view, 3> cases[] = {
      {"k51 P53", "53521_", "詰みません"},
      {"k52 P54 N65 G* G*", "05530_52510_05520_", "余詰"},
      {kMirrored, kMirroredLine, "同一作"},
  };
  int id = 0;
  for (const auto& [pieces, line, reason] : cases) {
    const FormVars row = creator.submit(++id, pieces, line);
    EXPECT_EQ(row.get("okflg"), "0") << pieces;
    EXPECT_THAT(row.text("message"), HasSubstr(std::string(reason)));
  }
  EXPECT_THAT(creator.post("creates/okCreate/", {{"id", 1}}), IsError(9));
  // `id` is still 3, the creation just returned as a duplicate. A returned creation can take a new
  // position and be sent again under its number.
  EXPECT_EQ(creator.submit(id, "k11 p12 p22 N33 R*", "06910_").get("okflg"), "2")
      << "only futile interpositions remain";
}

TEST_F(Creations, TheSendPagesCheckBoxMarksTheWork) {
  creator.save(1, kSound);
  creator.write(1, "二枚金");
  creator.regist(1, kSound, kSoundLine);
  // The steps are spelled out because `submit` sends with the box unchecked.
  creator.send(1, 1);
  EXPECT_THAT(creator.newest(), Holds({{"okflg", 2}, {"fesng", 1}}));
}

TEST_F(Creations, WhatBelongsToAPositionGoesWithIt) {
  creator.save(1, kSound);
  creator.write(1, "二枚金");
  creator.regist(1, kSound, kSoundLine);
  creator.check("tume", 1, kSound);
  // Saving the same position again keeps its answer and its check mark.
  creator.save(1, kSound);
  EXPECT_THAT(creator.newest(), Holds({{"finish_flg", 1}, {"tumecheck", 1}}));

  // A different position drops both. An answer for the old position, a malformed line, a malformed
  // position and a send without an answer are then refused, and the row shows that none of them
  // left a trace; the title stays.
  creator.save(1, kMirrored);
  EXPECT_THAT(creator.regist(1, kSound, kSoundLine), IsError(2));
  EXPECT_THAT(creator.regist(1, kMirrored, "0563_"), IsError(2));
  EXPECT_THAT(creator.post("creates/saveCreate2/", {{"id", 1}, {"csv", "5111_"}}), IsError(2));
  EXPECT_THAT(creator.send(1), IsError(2));
  EXPECT_THAT(creator.newest(), Holds({{"csv", problem(kMirrored)},
                                       {"answer_csv", ""},
                                       {"finish_flg", 0},
                                       {"tumecheck", 0},
                                       {"name", percentEncode("二枚金")}}));
}

TEST_F(Creations, NobodyReachesThoseOfAnother) {
  creator.submit(1, kSound, kSoundLine);
  const FormVars before = creator.list();

  const Creator other(server);
  // Holds the fields of all the requests below, so that a refusal cannot be due to a missing one.
  const FormVars fields{{"id", 1},         {"tumescene_id", 1}, {"tumesceneId", 1},       {"csv", problem(kSound)},
                        {"check", 1},      {"title", "x"},      {"comment", "xx"},        {"pre_description", "x"},
                        {"finish_flg", 0}, {"tag1", 1},         {"answer_csv", "05430_"}, {"tag2", 0},
                        {"tag3", 0},       {"tag4", 0}};
  for (const char* path : {"creates/saveDetail/", "creates/sendCreate3/", "creates/okCreate/", "concepts/registSakui/",
                           "concepts/saveTag/", "concepts/checkPriority", "concepts/checkReturn",
                           "createChecks/tumeCheck/", "createChecks/sameCheck/"}) {
    EXPECT_THAT(other.post(path, fields), IsError(2)) << path;
  }
  EXPECT_THAT(other.list(), Holds({{"createcnt", 0}}));
  // Creation numbers count per player: this makes the other player's own number 1 and leaves the
  // first player's untouched.
  other.save(1, kMirrored);
  EXPECT_EQ(creator.list(), before);
  EXPECT_THAT(server.guest(6).post("creates/saveCreate2/", fields), IsError(9));
}

TEST_F(Creations, TheUnsentOnesNeedASlotEach) {
  // Numbers must follow on without a gap, so 2 is refused before 1 exists.
  EXPECT_THAT(creator.save(2, kSound), IsError(2));
  for (int id = 1; id <= 25; ++id) creator.save(id, kSound);
  EXPECT_THAT(creator.save(26, kSound), IsError(2));

  // The expected balance is taken before the purchase. The repeated request must give the same
  // reply, so the 10 coins are charged once.
  const FormVars bought{{"ab2", 1}, {"tc", creator.coins() - 10}};
  EXPECT_EQ(creator.post("abilities/createup/"), bought);
  EXPECT_EQ(creator.post("abilities/createup/"), bought);
  creator.save(26, kSound);
  EXPECT_THAT(creator.list(5), Holds({{"createcnt", 26}, {"nosend", 26}, {"ab2", 1}}));
  // Newest first and six to a page: four pages take 26 to 3, which leaves 2 and 1.
  EXPECT_THAT(column(creator.list(5), "id"), ElementsAre("2", "1"));
}

}  // namespace
}  // namespace solvane::server
