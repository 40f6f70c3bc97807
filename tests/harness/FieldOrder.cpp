/*
 * Checks the order of a form's fields against a table of the protocol's requests. The table ties
 * path patterns to ordered field lists; inFieldOrder looks up the list for a path, thins it to the
 * fields that the form holds, and compares the rest with the keys as sent. The table is built at
 * the first lookup and then shared by all later ones.
 */
#include "harness/FieldOrder.h"

#include <algorithm>
#include <vector>

#include "util/Text.h"

namespace solvane {
namespace {

// One list of fields, in their order, for all the paths that share it. Both hold views, so their
// text must outlive the table, as string literals do.
struct FieldList {
  std::vector<std::string_view> paths;
  std::vector<std::string_view> fields;
};

// The vector does not change once built, so fieldListOf can hand out pointers into it.
const std::vector<FieldList>& fieldLists() {
  static const std::vector<FieldList> lists = [] {
    // Written out from the protocol, not from the app, so that the two cannot agree on a mistake.
    const std::vector<FieldList> own = {
        {{"users/getFirstInfo/", "abilities/exeLight/", "bookmarks/deleteBookmark/*", "users/releaseBl/",
          "authors/getAuthorList/*", "author_bookmarks/getAuthorList/*", "works/getAllWorkList/*",
          "works/getBookWorkList/*", "works/getAnswerWorkList/*", "creates/getCreateWorkList/*", "abilities/createup/",
          "festivals/getByPage/*", "festivals/getDetail/*"},
         {}},
        {{"works/getWorkInfo/*", "works/getWorkDetail/*", "workGoods/good/*", "workGoods/request/*", "bookmarks/regist",
          "bookmarks/del"},
         {"work_id"}},
        {{"answerMgrs/sendAnswerInfo/*"}, {"work_id", "ans_hand", "second"}},
        {{"festivals/progressFestival/*"}, {"progress", "festivalId", "ans_hand", "secondFlg"}},
        {{"answerMgrs/sendEstimateInfo/"}, {"estimate", "work_id", "book", "comment"}},
        {{"answerMgrs/sendCommentOnly/"}, {"work_id", "comment"}},
        {{"works/getSearchWorkList2/*", "works/getAllSearchWorkList/*"}, {"level", "status"}},
        {{"works/getWorkidSearchWorkList/*"}, {"status", "workid"}},
        {{"tags/search/"}, {"status", "page", "tag1", "tag2", "tag3", "tag4"}},
        {{"works/getAuthorWorkList/*"}, {"authorCode"}},
        {{"designates/getDesignateWorkList/*"}, {"designate_id"}},
        {{"ranks/getTimerankPage/", "comments/getCommentPage/", "ranks/getClearrankPage/"}, {"work_id", "page"}},
        {{"tags/getList/"}, {"sort_code", "page", "input_name"}},
        {{"tags/settingTag/"},
         {"work_id", "tag1", "tag2", "tag3", "tag4", "tag5", "tag6", "tag7", "tag8", "tag9", "tag10"}},
        {{"tags/registTag/"}, {"tag_name"}},
        {{"authors/detail", "authorBookmarks/regist", "authorBookmarks/del"}, {"author_code"}},
        {{"users/setBlForCommentId/*"}, {"comment", "comment_id"}},
        {{"workStatuses/saveDescription/*"}, {"work_id", "description"}},
        {{"creates/saveCreate2/"}, {"csv", "id"}},
        {{"creates/saveDetail/"}, {"id", "title", "comment", "pre_description"}},
        {{"concepts/saveTag/"}, {"id", "tag1", "tag2", "tag3", "tag4"}},
        {{"creates/sendCreate3/", "concepts/checkPriority", "concepts/checkReturn"}, {"id", "check"}},
        {{"creates/okCreate/"}, {"id"}},
        {{"concepts/registSakui/"}, {"answer_csv", "finish_flg", "tumescene_id", "csv"}},
        {{"concepts/checkList/"}, {"csv", "xyxyns"}},
        {{"createChecks/yozumeCheck/"}, {"csvs", "csv", "xyxyns", "first_flg"}},
        {{"createChecks/tumeCheck/", "createChecks/sameCheck/"}, {"csv", "tumesceneId"}},
        {{"authors/saveComment/"}, {"author_comment"}},
        {{"festivals/startFestival/*"}, {"secondFlg"}},
        {{"festivals/getFesAuthorList/", "festivals/getFlgUsers/"}, {"festival_id"}},
        {{"festivals/getFesclearrankPage/", "festivals/getFestimerankPage/"}, {"festival_id", "page"}},
        {{"battles/getPageInfo/"}, {"category", "battle_date"}},
        {{"battles/getRanking/"}, {"battle_date", "category", "page"}},
        {{"mvpUsers/ymList/", "designates/getList/", "designates/getPrizeList/"}, {"page"}},
        {{"mvpUsers/playerList/"}, {"ym", "page"}},
    };
    // These lists are written out in full because they do not all open with the session fields:
    // logins/login/ has no session key, and logins/regist/ has it last.
    std::vector<FieldList> all = {
        {{"logins/loginJudge/"}, {"session_key", "game_id"}},
        {{"logins/login/"}, {"name", "pass", "game_id"}},
        {{"logins/regist/"}, {"name", "pass", "session_key"}},
        {{"logins/update/"}, {"name", "pass", "game_id", "session_key"}},
    };
    // Copies each list, since `own` is constant, and puts the session fields in front: {"work_id"}
    // becomes session_key, game_id, work_id, and an empty list becomes the two session fields
    // alone. An entry of `own` must therefore not name them itself.
    for (FieldList list : own) {
      list.fields.insert(list.fields.begin(), {"session_key", "game_id"});
      all.push_back(std::move(list));
    }
    return all;
  }();
  return lists;
}

// The first list with a fitting pattern wins, so a broad pattern added ahead of a narrower one
// would take over its paths. Gives null if none fits.
const FieldList* fieldListOf(std::string_view path) {
  for (const FieldList& list : fieldLists()) {
    if (std::ranges::any_of(list.paths, [path](std::string_view pattern) { return matchesPath(pattern, path); })) {
      return &list;
    }
  }
  return nullptr;
}

}  // namespace

bool matchesPath(std::string_view pattern, std::string_view path) {
  return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

testing::AssertionResult inFieldOrder(std::string_view path, const FormVars& form) {
  const FieldList* list = fieldListOf(path);
  if (!list) return testing::AssertionFailure() << "no list of fields for " << path;

  std::vector<std::string> sent;
  for (const auto& [key, value] : form) sent.push_back(key);
  std::vector<std::string> expected;
  // Walks the list, not the form, so `expected` has the protocol's order. A form of session_key,
  // game_id, second, work_id for answerMgrs/sendAnswerInfo/ is expected as session_key, game_id,
  // work_id, second and fails. A key that the list lacks is in `sent` but cannot get into
  // `expected`, so it fails as well.
  for (const std::string_view field : list->fields) {
    if (form.has(field)) expected.emplace_back(field);
  }
  if (sent == expected) return testing::AssertionSuccess();
  // The message shows the full list, including the fields that this form left out.
  const std::vector<std::string> listed(list->fields.begin(), list->fields.end());
  return testing::AssertionFailure() << path << " sent " << join(sent, ", ") << " where the order is "
                                     << join(listed, ", ");
}

}  // namespace solvane
