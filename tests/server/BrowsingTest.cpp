/*
 * Plays guests and registered players against an in-process test server and checks what the
 * browsing requests answer: work lists, rankings, comments, authors and marks. Each test fills a
 * fresh server through the same requests a player sends, then reads the result back as one player
 * or another. The set-up order matters, because works and guests are numbered as they arrive and
 * several lists go by time of entry. Replies are flat variables whose rows carry a number suffix,
 * which `column` and `row` take apart.
 */
#include "server/Expect.h"
#include "util/Text.h"

namespace solvane::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The ten sample works take ids 1 to 10, so the published one becomes 11 at level 1. That puts it
// last by id but third by level, which tells the two orders apart.
TEST(Browsing, EachListConditionFindsItsWorksInItsOrder) {
  TestServer server(sampleWorks(4));  // levels 1 1 2 2 3 3 4 4 4 4
  const Player author = server.guest();
  server.publish(author, sampleWork(1, "十一 & 100%"));
  const Player player = server.guest();
  // The order of these ids is deliberate: both lists come back latest first, so solving 11 then 1
  // gives "1 11", and marking 3, 2, 4 gives "4 2 3".
  for (const int id : {11, 1}) player.solve(id);
  for (const int id : {3, 2, 4}) player.post("bookmarks/regist", {{"work_id", id}});

  // `total` counts the matches on all pages, `ids` only the asked page of at most seven: 11 works
  // give 7 and 4. Level 0 means any level. getSearchWorkList2 leaves out what the player solved,
  // so level 1 keeps only 2 of 1, 2 and 11, and level 0 keeps 11 - 2 = 9. The huge page number
  // must give the total and no rows, though its row offset would not fit in 32 bits; a work number
  // too long for an integer finds nothing.
  const struct {
    const char* path;
    FormVars fields;
    int total;
    const char* ids;
  } cases[] = {
      {"works/getAllWorkList/1", {}, 11, "1 2 3 4 5 6 7"},
      {"works/getAllWorkList/2", {}, 11, "8 9 10 11"},
      {"works/getAllWorkList/2147483647", {}, 11, ""},
      {"works/getBookWorkList/1", {}, 3, "4 2 3"},
      {"works/getAnswerWorkList/1", {}, 2, "1 11"},
      {"works/getSearchWorkList2/1", {{"level", 1}}, 1, "2"},
      {"works/getSearchWorkList2/1", {{"level", 0}}, 9, "2 3 4 5 6 7 8"},
      {"works/getSearchWorkList2/2", {{"level", 0}}, 9, "9 10"},
      {"works/getSearchWorkList2/2147483647", {{"level", 0}}, 9, ""},
      {"works/getAllSearchWorkList/1", {{"level", 1}}, 3, "1 2 11"},
      {"works/getAllSearchWorkList/1", {{"level", 0}}, 11, "1 2 11 3 4 5 6"},
      {"works/getAuthorWorkList/1", {{"authorCode", author.id}}, 1, "11"},
      {"works/getWorkidSearchWorkList/1", {{"workid", "No.10a"}}, 1, "10"},
      {"works/getWorkidSearchWorkList/1", {{"workid", "99999999999999999999"}}, 0, ""},
  };
  for (const auto& list : cases) {
    // Names the path and fields in a failure, since several cases share a path.
    SCOPED_TRACE(list.path + (" " + list.fields.encode()));
    const FormVars reply = player.post(list.path, list.fields);
    EXPECT_THAT(reply, Holds({{"workcnt", list.total}}));
    EXPECT_EQ(join(column(reply, "id"), " "), list.ids);
  }

  // The author has solved nothing, so of 1, 2 and 11 only the own work 11 drops out.
  EXPECT_THAT(author.post("works/getSearchWorkList2/1", {{"level", 1}}), Holds({{"workcnt", 2}})) << "not the own work";

  // Page 2 holds works 8 to 11, so row 4 is the published one, which the player has solved. Its
  // title has a space, an ampersand and a percent sign, which would break the reply if sent
  // unencoded.
  const FormVars page = player.post("works/getAllWorkList/2");
  EXPECT_THAT(column(page, "ansflg"), ElementsAre("0", "0", "0", "1"));
  EXPECT_THAT(page.row(4),
              Holds({{"title", percentEncode("十一 & 100%")}, {"author", percentEncode("ゲスト1")}, {"level", 1}}));

  // One request names the work in a field, the other in the path. The author's removal of 3 must
  // not touch the player's own bookmark of it.
  player.post("bookmarks/del", {{"work_id", 2}});
  player.post("bookmarks/deleteBookmark/4");
  author.post("bookmarks/deleteBookmark/3");
  EXPECT_THAT(column(player.post("works/getBookWorkList/1"), "id"), ElementsAre("3"));
}

TEST(Browsing, RankingsArePagedAndEqualTimesShareAPlaceAcrossPages) {
  TestServer server;
  const Player reader = server.guest();
  const auto ranking = [&](const char* path, int page) { return reader.post(path, {{"work_id", 1}, {"page", page}}); };
  // A ranking without entries still has one page, and the reply holds nothing besides.
  EXPECT_EQ(ranking("ranks/getClearrankPage/", 1), (FormVars{{"maxpage", 1}}));

  // The reader is guest 1, so these ten are guests 2 to 11. The slowest finish first, which makes
  // the order of clearing the reverse of the order by time.
  for (const int seconds : {90, 80, 80, 7, 6, 5, 4, 3, 2, 1}) server.guest().solve(1, seconds);

  // Eight rows fill a page, so the second starts at place 9; its second row is the tenth to clear,
  // guest 11.
  const FormVars clears = ranking("ranks/getClearrankPage/", 2);
  EXPECT_THAT(column(clears, "rank"), ElementsAre("9", "10"));
  EXPECT_THAT(clears, Holds({{"maxpage", 2},
                             {"name2", percentEncode("ゲスト11")},
                             {"clearDate2", percentEncode(dateText(TestServer::kStart))}}));

  // The times 1 to 7 take places 1 to 7 and both 80s share place 8. The page break falls between
  // the two, so page 2 must begin with 8 again, and 90 seconds follows at 10, not 9.
  EXPECT_THAT(ranking("ranks/getTimerankPage/", 1), Holds({{"second1", 1}, {"rank8", 8}, {"second8", 80}}));
  const FormVars times = ranking("ranks/getTimerankPage/", 2);
  EXPECT_THAT(column(times, "rank"), ElementsAre("8", "10"));
  EXPECT_THAT(times, Holds({{"name2", percentEncode("ゲスト2")}, {"second2", 90}}));
}

TEST(Browsing, ABlockHidesOneWriterFromOneReaderUntilItIsReleased) {
  TestServer server;
  const Player rude = server.guest();
  const Player reader = server.guest();
  const auto write = [](const Player& player, int workId, const char* text) {
    player.post("answerMgrs/sendCommentOnly/", {{"work_id", workId}, {"comment", text}});
  };
  const auto read = [](const Player& player, int workId) {
    return player.post("comments/getCommentPage/", {{"work_id", workId}, {"page", 1}});
  };
  write(reader, 1, "nice");
  write(rude, 1, "dull");
  write(rude, 2, "worse");

  // Comments are listed newest first, so row 1 is the rude player's "dull". The number in the path
  // has to fit the comment: 2 is refused and 1 sets the block.
  const FormVars block{{"comment_id", read(reader, 1).get("commentId1")}, {"comment", "dull"}};
  EXPECT_THAT(reader.post("users/setBlForCommentId/2", block), IsError(2));
  reader.post("users/setBlForCommentId/1", block);
  // A release lifts only the sender's own blocks, so this one leaves the reader's in force.
  rude.post("users/releaseBl/");
  EXPECT_THAT(column(read(reader, 1), "comment"), ElementsAre("nice"));
  // The block was set through a comment on work 1 but covers the writer's comments on other works
  // too. The blocked writer still sees everything.
  EXPECT_THAT(column(read(reader, 2), "comment"), IsEmpty());
  EXPECT_THAT(column(read(rude, 1), "comment"), ElementsAre("dull", "nice"));
  EXPECT_THAT(reader.firstInfo(), Holds({{"bl", 1}}));

  reader.post("users/releaseBl/");
  EXPECT_THAT(column(read(reader, 2), "comment"), ElementsAre("worse"));
  EXPECT_THAT(reader.firstInfo(), Holds({{"bl", 0}}));
}

TEST(Browsing, AuthorsAreListedAndBookmarked) {
  TestServer server(sampleWorks(1));
  const Player reader = server.guest();
  // A second decoding would turn the %41 in this name into "A".
  const Player author = server.registered("名人 %41");
  server.publish(author, sampleWork(1));
  const FormVars code{{"author_code", author.id}};

  const FormVars all = reader.post("authors/getAuthorList/1");
  // The two sample works belong to the first author, so the one published here has id 3.
  EXPECT_THAT(all, Holds({{"authorcnt", 2}, {"name1", "Solvane"}, {"workcnt1", 2}, {"id2", author.id}}));
  EXPECT_EQ(all.text("name2"), "名人 %41");
  EXPECT_THAT(reader.post("authorBookmarks/regist", {{"author_code", reader.id}}), IsError(2));

  reader.post("authorBookmarks/regist", code);
  // Repeating the request succeeds but does not raise the count.
  EXPECT_THAT(reader.post("authorBookmarks/regist", code), Holds({{"res", 1}, {"bookedCount", 1}}));
  EXPECT_THAT(reader.post("authors/detail", code), Holds({{"authorName", "名人 %41"},
                                                          {"authorCode", author.id},
                                                          {"authorComment", ""},
                                                          {"workCount", 1},
                                                          {"bookedCount", 1},
                                                          {"dbau", 1}}));
  EXPECT_THAT(reader.post("works/getWorkDetail//3"), Holds({{"dbau", 1}, {"authorcode", author.id}}));
  EXPECT_THAT(reader.post("works/getWorkDetail//1"), Holds({{"dbau", 0}}));
  EXPECT_THAT(reader.post("author_bookmarks/getAuthorList/1"), Holds({{"authorcnt", 1}, {"id1", author.id}}));
  // Being bookmarked puts nothing in the author's own list.
  EXPECT_THAT(author.post("author_bookmarks/getAuthorList/1"), Holds({{"authorcnt", 0}}));
  EXPECT_THAT(reader.post("authorBookmarks/del", code), Holds({{"res", 1}, {"bookedCount", 0}}));
}

TEST(Browsing, OnlyTheAuthorDescribesAndOnlyOthersMarkAndEachCountsOnce) {
  // With no sample works the published one is certain to be work 1, the id that `granted` sends.
  TestServer server(std::vector<Work>{});
  const Player author = server.guest();
  const Player reader = server.guest();
  Work work = sampleWork(1);
  work.description = "";
  server.publish(author, work);
  const auto granted = [](const Player& player, const char* path, const char* description = "") {
    return player.post(path, {{"work_id", 1}, {"description", description}}).get("r") == "1";
  };

  // The same request is granted further down. What changes in between is that the author has saved
  // a description, which this work lacked.
  EXPECT_FALSE(granted(reader, "workGoods/good//"));
  EXPECT_TRUE(granted(author, "workStatuses/saveDescription//1", "頭金 %41\r二行目"));
  EXPECT_FALSE(granted(reader, "workStatuses/saveDescription//1", "落書き"));
  for (const char* mark : {"workGoods/good//", "workGoods/request//"}) {
    EXPECT_FALSE(granted(author, mark)) << mark;
    EXPECT_TRUE(granted(reader, mark)) << mark;
    // As when the reply to the first was lost: the app counts the mark on this answer.
    EXPECT_TRUE(granted(reader, mark)) << mark;
  }

  const FormVars detail = reader.post("works/getWorkDetail//1");
  EXPECT_EQ(detail.text("desau"), "頭金 %41\r二行目");
  // Two granted requests of each kind still count as one. The counts are the same for both
  // players, while the flags tell what the asking player did.
  EXPECT_THAT(detail, Holds({{"gcnt", 1}, {"rcnt", 1}, {"gflg", 1}, {"rflg", 1}, {"auflg", 0}}));
  EXPECT_THAT(author.post("works/getWorkDetail//1"), Holds({{"gcnt", 1}, {"gflg", 0}, {"rflg", 0}, {"auflg", 1}}));
}

}  // namespace
}  // namespace solvane::server
