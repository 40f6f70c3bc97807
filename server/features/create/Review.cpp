/*
 * Reviews a creation as it is sent and either publishes it as a work or returns it with a message.
 * sendCreation has the solution judged, reads the creation again and looks for a twin before it
 * publishes. Tags wished for beforehand are kept in pre_tags and copied to the work, both on
 * publication and when they are saved later. An author's tags are locked and may push out those of
 * readers.
 */
#include "features/create/Review.h"

#include <algorithm>

#include "core/Rules.h"
#include "features/browse/Tags.h"
#include "features/create/Creation.h"
#include "features/works/Catalog.h"
#include "solver/Judge.h"
#include "util/Text.h"

namespace solvane::server {
namespace {

constexpr std::size_t kMinCommentLength = 2;

/// The app offers the pre-description page when the message has a blank followed by the initial of one of these.
std::string_view difficultyOf(int level) {
  static constexpr std::array<std::string_view, rules::kClassLevels.size()> kNames{"easy", "normal", "hard", "lunatic"};
  const auto beyondFirst = std::span(rules::kClassLevels).subspan(1);
  // Counts the later thresholds that the level reaches and uses the count as an index: none gives
  // "easy", two give "hard".
  return kNames[std::ranges::count_if(beyondFirst, [level](int opensAt) { return level >= opensAt; })];
}

std::string acceptance(Id workId, const Work& work) {
  // The blank before the difficulty must stay, as the app looks for it.
  return "入選です。おめでとうございます！\r作品No." + std::to_string(workId) + "として公開しました。\r" +
         std::to_string(work.plies()) + "手詰・レベル" + std::to_string(work.level) + "・難易度 " +
         std::string(difficultyOf(work.level)) + "\r解説を書くまでは、コメントが解説になります。" +
         "\r審査は済んでいるため、「投稿後の希望」は記録されるだけで、公開は変わりません。";
}

/// A free slot, or else one that a reader has filled.
void addAuthorsTag(Database& db, Id workId, Id tagId) {
  // A tag the work already has is locked where it stands, without taking a second slot.
  if (db.run("UPDATE work_tags SET locked = 1 WHERE work_id = ? AND tag_id = ?", workId, tagId) > 0) return;
  // The first pass takes an empty slot, the second an unlocked one. With slots 1 and 2 locked and
  // the rest filled by readers, slot 3 is replaced. If every slot is locked, the tag is left out.
  for (const bool displacing : {false, true}) {
    for (int slot = 1; slot <= rules::kTagSlots; ++slot) {
      const auto locked = db.first<bool>("SELECT locked FROM work_tags WHERE work_id = ? AND slot = ?", workId, slot);
      if (!locked || (displacing && !*locked)) return setTag(db, workId, slot, tagId, true);
    }
  }
}

void showPreTags(Database& db, Id creationId, Id workId) {
  for (Id tagId : db.all<Id>("SELECT tag_id FROM pre_tags WHERE creation_id = ? ORDER BY slot", creationId)) {
    addAuthorsTag(db, workId, tagId);
  }
}

void publish(Request& request, const Creation& creation, Work work) {
  work.title = creation.shownTitle();
  work.description = creation.description();
  // Comes first because the tags and the message need the new work's id.
  const Id workId = publishWork(request.db, request.userId, work, request.now);
  showPreTags(request.db, creation.id, workId);
  request.db.run("UPDATE creations SET status = ?, work_id = ?, message = ?, updated_at = ? WHERE id = ?",
                 CreationStatus::Accepted, workId, acceptance(workId, work), request.now, creation.id);
}

// The status stays Unsent, so the creator can change the creation and send it again.
void sendBack(Request& request, const Creation& creation, const std::string& reason) {
  request.db.run("UPDATE creations SET message = ?, updated_at = ? WHERE id = ?",
                 "審査の結果、お返しすることになりました。\r" + reason, request.now, creation.id);
}

Line movesOf(const Creation& creation) {
  Line moves = split(creation.line, "_");
  // Drops the empty piece after the last "_". A finished creation has a line, since saveLine
  // refuses an empty one and a new position resets both.
  moves.pop_back();
  return moves;
}

}  // namespace

FormVars sendCreation(Request& request) {
  const FormVars received{{"res", 1}};
  const Creation sent = ownCreation(request, "id");
  // A repeated request gets the same answer and publishes nothing twice.
  if (sent.status != CreationStatus::Unsent) return received;
  require(sent.finished && characterCount(sent.comment) >= kMinCommentLength);

  const Judgement judgement =
      request.search([&](std::stop_token stop) { return judge(sent.csv, movesOf(sent), request.searchNodes, stop); });
  // The search takes time, so the creation is read again: it may have been accepted meanwhile, and
  // the verdict holds just for the position and line that were judged.
  const Creation creation = ownCreation(request, "id");
  if (creation.status != CreationStatus::Unsent) return received;
  require(creation.csv == sent.csv && creation.line == sent.line);
  request.db.run("UPDATE creations SET fesng = ? WHERE id = ?", request.form.get("check") == "1", creation.id);

  if (!judgement.isSound()) {
    sendBack(request, creation, judgement.reason);
  } else if (const auto twin = findTwin(request.db, creation.csv)) {
    sendBack(request, creation, "同一作があります。" + *twin + "と同じ局面です。");
  } else {
    publish(request, creation, judgement.work);
  }
  return received;
}

FormVars savePreTags(Request& request) {
  Database& db = request.db;
  const Creation creation = ownCreation(request, "id");
  // Must run before pre_tags is emptied, because the subquery reads the old wishes there;
  // otherwise dropped tags would stay on the work.
  db.run("DELETE FROM work_tags WHERE work_id = ? AND tag_id IN (SELECT tag_id FROM pre_tags WHERE creation_id = ?)",
         creation.workId, creation.id);
  db.run("DELETE FROM pre_tags WHERE creation_id = ?", creation.id);
  for (int slot = 1; slot <= rules::kPreTags; ++slot) {
    const Id tagId = request.idOrZero("tag" + std::to_string(slot));
    if (tagId == 0) continue;
    require(db.exists("SELECT 1 FROM tags WHERE id = ?", tagId));
    db.run("INSERT INTO pre_tags (creation_id, slot, tag_id) VALUES (?, ?, ?)", creation.id, slot, tagId);
  }
  if (creation.workId != 0) showPreTags(db, creation.id, creation.workId);
  return {{"res", 1}};
}

}  // namespace solvane::server
