// A network may lose the reply to a request that the server has acted on. The player then sends it again, and must be
// told what the first would have told.

#include "server/Creator.h"

namespace solvane::server {
namespace {

// Sends each action twice and compares the two replies whole. What the actions need is made first:
// a work by another author that the player has solved, a comment of that author to block, and a
// tag.
TEST(Retries, AnActionSentAgainIsAnsweredAsTheFirstWas) {
  TestServer server;
  const Creator player(server);
  const Player author = server.guest();
  const int work = server.publish(author, sampleWork(3, "朝霧"));
  const std::string shown = std::to_string(work);
  player.solve(work);
  // Gives the player a comment by someone else, whose id the blocking action below needs.
  author.post("answerMgrs/sendCommentOnly/", {{"work_id", work}, {"comment", "自信作です"}});
  const FormVars comments = player.post("comments/getCommentPage/", {{"work_id", work}, {"page", 1}});
  const int tag = player.post("tags/registTag/", {{"tag_name", percentEncode("朝")}}).number("id").intOr(0);
  ASSERT_GT(tag, 0);
  FormVars tags{{"work_id", work}};
  // Every slot is sent, the unused ones as 0. Slot 2 holds the tag made above, and slot 1 is then
  // set to 1.
  for (int slot = 1; slot <= rules::kTagSlots; ++slot) tags.setRow(slot, {{"tag", slot == 2 ? tag : 0}});
  tags.set("tag1", 1);

  // The order of the rows matters, since they share one server. A bookmark is made before it is
  // deleted, a block is set before it is released, and creation 1 is saved, given its solution,
  // its texts and its tags in that order. The row for deleteBookmark finds the bookmark already
  // gone and must succeed all the same.
  const struct {
    const Player& sender;
    std::string path;
    FormVars fields;
  } actions[] = {
      {player, "bookmarks/regist", {{"work_id", work}}},
      {player, "bookmarks/del", {{"work_id", work}}},
      {player, "bookmarks/deleteBookmark/" + shown, {}},
      {player, "authorBookmarks/regist", {{"author_code", author.id}}},
      {player, "authorBookmarks/del", {{"author_code", author.id}}},
      {player, "workGoods/good//", {{"work_id", work}}},
      {player, "workGoods/request//", {{"work_id", work}}},
      {player, "tags/registTag/", {{"tag_name", percentEncode("夕")}}},
      {player, "tags/settingTag/", tags},
      {player, "answerMgrs/sendCommentOnly/", {{"work_id", work}, {"comment", percentEncode("好作")}}},
      {player,
       "answerMgrs/sendEstimateInfo/",
       {{"work_id", work}, {"estimate", 4}, {"book", 1}, {"comment", percentEncode("再読")}}},
      {player, "users/setBlForCommentId/" + shown, {{"comment_id", comments.get("commentId1")}}},
      {player, "users/releaseBl/", {}},
      {player, "authors/saveComment/", {{"author_comment", percentEncode("はじめまして")}}},
      {player, "creates/saveCreate2/", {{"id", 1}, {"csv", problem(kSound)}}},
      {player,
       "concepts/registSakui/",
       {{"tumescene_id", 1}, {"csv", problem(kSound)}, {"answer_csv", kSoundLine}, {"finish_flg", 1}}},
      {player,
       "creates/saveDetail/",
       {{"id", 1}, {"title", percentEncode("二枚金")}, {"comment", percentEncode("初投稿")}, {"pre_description", ""}}},
      {player, "concepts/saveTag/", {{"id", 1}, {"tag1", tag}, {"tag2", 0}, {"tag3", 0}, {"tag4", 0}}},
      {author, "workStatuses/saveDescription//" + shown, {{"work_id", work}, {"description", "頭金まで"}}},
      {author, "logins/update/", {{"name", percentEncode("はなこ")}, {"pass", "secret"}}},
  };
  for (const auto& [sender, path, fields] : actions) {
    SCOPED_TRACE(path);
    const FormVars first = sender.post(path, fields);
    // Without these two checks a pair of equal refusals would pass as a good retry. A failure ends
    // the whole test, because later rows build on earlier ones.
    ASSERT_FALSE(first.has("error"));
    ASSERT_NE(first.get("res"), "0");
    EXPECT_EQ(sender.post(path, fields), first);
  }
}

}  // namespace
}  // namespace solvane::server
