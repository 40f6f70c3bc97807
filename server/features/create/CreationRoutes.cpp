// A creator's list of creations, and the requests that change one.

#include <algorithm>

#include "core/Feature.h"
#include "core/Page.h"
#include "core/Rules.h"
#include "features/accounts/User.h"
#include "features/create/Creation.h"
#include "features/create/Review.h"
#include "features/home/Profile.h"
#include "util/Text.h"

namespace solvane::server {
namespace {

// A creation has two keys: id for the server's tables, and number, counted per creator, which the
// app sends and receives as "id". The three result columns belong to the current position and are
// cleared when it changes.
constexpr const char* kTables = R"sql(
  CREATE TABLE creations (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users,
    number INTEGER NOT NULL,  -- 1, 2, ... for each creator
    status INTEGER NOT NULL DEFAULT 0,
    work_id INTEGER REFERENCES works,
    updated_at INTEGER NOT NULL,
    position TEXT NOT NULL,
    line TEXT NOT NULL DEFAULT '',
    finished INTEGER NOT NULL DEFAULT 0,
    title TEXT NOT NULL DEFAULT '無題',
    comment TEXT NOT NULL DEFAULT '',
    pre_description TEXT NOT NULL DEFAULT '',
    message TEXT NOT NULL DEFAULT '',
    hope_priority INTEGER NOT NULL DEFAULT 0,
    user_reject INTEGER NOT NULL DEFAULT 0,
    mate_result TEXT,  -- of the paid checks; none until bought
    twin_result TEXT,
    twin_found INTEGER,
    UNIQUE (user_id, number)
  ) STRICT;

  CREATE TABLE pre_tags (
    creation_id INTEGER NOT NULL REFERENCES creations,
    slot INTEGER NOT NULL,
    tag_id INTEGER NOT NULL REFERENCES tags,
    PRIMARY KEY (creation_id, slot)
  ) STRICT, WITHOUT ROWID;
)sql";

/// The send page's check box: the work is to be kept out of festivals.
constexpr const char* kFestivalMark = "ALTER TABLE creations ADD COLUMN fesng INTEGER NOT NULL DEFAULT 0";

/// The app shows the pre-description as it comes, so it gets no inner encoding.
const std::string kRows = R"sql(
    SELECT number AS id, encoded(title) AS name, encoded(comment) AS comment, encoded(message) AS message,
           encoded(date_text(updated_at)) AS upymd, status AS okflg, position AS csv,
           mate_result IS NOT NULL AS tumecheck, encoded(ifnull(mate_result, '')) AS tumestr,
           ifnull(twin_found + 1, 0) AS samecheck, encoded(ifnull(twin_result, '')) AS samestr,
           line AS answer_csv, finished AS finish_flg, hope_priority, user_reject, pre_description, fesng
    FROM creations WHERE user_id = ? ORDER BY number DESC)sql";

const FormVars kDone{{"res", 1}};

// Slots limit unsent creations, so an accepted one frees its slot without being deleted.
int unsentCount(const Request& request) {
  return request.db.count("SELECT count(*) FROM creations WHERE user_id = ? AND status = ?", request.userId,
                          CreationStatus::Unsent);
}

int slotCount(const Request& request) { return rules::kFreeSlots + userOf(request).extraSlots; }

// The row comes from kRows, where "id" is the creator's number, so the query finds the creation by
// user and number instead of by its key.
void addPreTags(const Request& request, FormVars& row) {
  // The slot is read as text because it becomes part of a field name: slot 2 gives pre_tag2_id and
  // pre_tag2_name. Empty slots add no fields.
  for (const auto& [slot, tagId, name] : request.db.all<std::string, Id, std::string>(
           "SELECT slot, tag_id, name FROM pre_tags JOIN tags ON tags.id = tag_id"
           " JOIN creations ON creations.id = creation_id WHERE user_id = ? AND number = ?",
           request.userId, row.number("id").intOr(0))) {
    row.set("pre_tag" + slot + "_id", tagId);
    row.setText("pre_tag" + slot + "_name", name);
  }
}

FormVars listCreations(Request& request) {
  requireCreator(request);
  Database& db = request.db;
  // In these rows samecheck is twin_found plus one: 0 for not bought, 1 for no twin, 2 for a twin.
  Page page = Page::select(db, request.positiveInPath(), rules::kCreationsPerPage, kRows, request.userId);
  for (FormVars& row : page.rows) addPreTags(request, row);

  FormVars reply = page.withTotal("createcnt");
  reply.set("workcnt", page.total);
  reply.set("nosend", unsentCount(request));
  reply.merge(db.form("SELECT extra_slots AS ab2, encoded(introduction) AS authorComment FROM users WHERE id = ?",
                      request.userId));
  // The author code is the user's own id and is sent once something is published; the author's
  // work list takes it back as authorCode.
  if (publishedCount(db, request.userId) > 0) reply.set("authorCode", request.userId);
  return reply;
}

/// Sells a slot only to a creator who has none free, so a request that is sent twice is paid once.
FormVars buySlot(Request& request) {
  requireCreator(request);
  // With 3 slots and 3 unsent creations the sale goes through and makes 4. A repeat finds 3 below
  // 4, skips the sale and just reports the present state.
  if (const int slots = slotCount(request); unsentCount(request) >= slots) {
    // The limit is tested first, so chargeCoins is not reached when no further slot can be had.
    require(slots < rules::kMaxSlots && chargeCoins(request, rules::kSlotPrice, "創作枠の追加"), Refusal::NotAllowed);
    request.db.run("UPDATE users SET extra_slots = extra_slots + 1 WHERE id = ?", request.userId);
  }
  // Read after the sale, so the reply has the new slot count and balance.
  const User user = userOf(request);
  return {{"ab2", user.extraSlots}, {"tc", user.coins}};
}

/// What was worked out or bought for the old position goes with it.
void replacePosition(Request& request, const Creation& creation, const std::string& csv) {
  require(creation.status == CreationStatus::Unsent);
  // Saving the same position again must leave the line, the paid results and the tags alone, so
  // this comes before anything is cleared.
  if (csv == creation.csv) return;
  request.db.run(R"sql(
      UPDATE creations SET position = ?, updated_at = ?, line = '', finished = 0,
                           mate_result = NULL, twin_result = NULL, twin_found = NULL
      WHERE id = ?)sql",
                 csv, request.now, creation.id);
  // The wished tags described the old position as well. Title, comment and pre-description stay.
  request.db.run("DELETE FROM pre_tags WHERE creation_id = ?", creation.id);
}

/// The number after the last one starts a new creation.
FormVars savePosition(Request& request) {
  requireCreator(request);
  // The string is parsed as a board first, and what gets stored is the board's csv.
  const std::string csv = askedBoard(request, ShogiConst::TURN_CODE_SENTE).csv;
  const int number = request.positive("id");
  // Numbers run from 1 without gaps, so the count plus one is the next. With 4 creations, 5 adds
  // one, 2 replaces that one's position and 7 finds nothing. This holds as long as no creation is
  // deleted; otherwise the count would lead to a number in use.
  if (number == request.db.count("SELECT count(*) + 1 FROM creations WHERE user_id = ?", request.userId)) {
    // A free slot is needed just for a new creation. Sending the same new one twice takes the
    // other branch the second time and changes nothing.
    require(unsentCount(request) < slotCount(request));
    request.db.run("INSERT INTO creations (user_id, number, position, updated_at) VALUES (?, ?, ?, ?)", request.userId,
                   number, csv, request.now);
  } else {
    replacePosition(request, ownCreation(request, "id"), csv);
  }
  return kDone;
}

FormVars saveTexts(Request& request) {
  // Kept from before the update, to tell below whether the pre-description changed. There is no
  // test of the status, so texts can be edited after publication.
  const Creation before = ownCreation(request, "id");
  request.db.run("UPDATE creations SET title = ?, comment = ?, pre_description = ?, updated_at = ? WHERE id = ?",
                 request.text("title", rules::kMaxTitleLength), request.text("comment", rules::kMaxCommentLength),
                 request.text("pre_description", rules::kMaxDescriptionLength), request.now, before.id);

  // A published work follows. Its description can be edited on the work too, so only a new one replaces it.
  const Creation after = ownCreation(request, "id");
  const bool described = after.preDescription != before.preDescription;
  // An unpublished creation has work id 0, which matches no work. If the pre-description was
  // emptied, description() falls back to the comment, and that becomes the work's description. A
  // change of the comment alone leaves the description as it is.
  request.db.run("UPDATE works SET title = ?, description = iif(?, ?, description), updated_at = ? WHERE id = ?",
                 after.shownTitle(), described, after.description(), request.now, after.workId);
  return kDone;
}

/// Moves of five digits, each followed by "_". Whether they are legal is for the review to say.
bool isLineText(std::string_view text) {
  // The closing "_" leaves an empty last piece, which is tested and dropped. "11112_22223_" gives
  // two moves, while "11112_22223" is refused for its missing end. A lone "_" leaves one empty
  // move and fails on its length. The review's movesOf relies on this form.
  Line moves = split(text, "_");
  if (!moves.back().empty()) return false;
  moves.pop_back();
  return moves.size() <= rules::kMaxLinePlies && std::ranges::all_of(moves, [](const std::string& move) {
           return move.size() == sizeof(Xyxyn) && move.find_first_not_of("0123456789") == std::string::npos;
         });
}

FormVars saveLine(Request& request) {
  // The csv must match, so a line worked out for an earlier position is not attached to the new
  // one.
  const Creation creation = ownCreationAtPosition(request, "tumescene_id");
  const std::string& line = request.form.get("answer_csv");
  // sendCreation demands this flag, so an unfinished line can be stored but not sent.
  const int finished = request.number("finish_flg", 0, 1);
  require(!line.empty() && isLineText(line));
  request.db.run("UPDATE creations SET line = ?, finished = ?, updated_at = ? WHERE id = ?", line, finished,
                 request.now, creation.id);
  return {{"res", 1}, {"finish_flg", finished}};
}

// Takes acknowledged creations too, so acknowledging twice or changing a wish later still works.
Creation acceptedCreation(const Request& request) {
  Creation creation = ownCreation(request, "id");
  require(creation.status != CreationStatus::Unsent, Refusal::NotAllowed);
  return creation;
}

FormVars acknowledge(Request& request) {
  request.db.run("UPDATE creations SET status = ? WHERE id = ?", CreationStatus::Acknowledged,
                 acceptedCreation(request).id);
  return kDone;
}

/// A wish is for a reviewer who keeps a queue. This server has none, and only remembers it.
FormVars saveWish(Request& request, const std::string& column) {
  const int wished = request.number("check", 0, 1);
  request.db.run("UPDATE creations SET " + column + " = ? WHERE id = ?", wished, acceptedCreation(request).id);
  return {{column, wished}};
}

FormVars wishPriority(Request& request) { return saveWish(request, "hope_priority"); }
FormVars wishReturn(Request& request) { return saveWish(request, "user_reject"); }

}  // namespace

Feature creationFeature() {
  // The table definitions come in this order because the second alters the table that the first
  // creates.
  return {"creations",
          {kTables, kFestivalMark},
          {
              {"creates/getCreateWorkList/*", listCreations},
              {"creates/saveCreate2/", savePosition},
              {"creates/saveDetail/", saveTexts},
              {"creates/sendCreate3/", sendCreation},
              {"creates/okCreate/", acknowledge},
              {"concepts/registSakui/", saveLine},
              {"concepts/saveTag/", savePreTags},
              {"concepts/checkPriority", wishPriority},
              {"concepts/checkReturn", wishReturn},
              {"abilities/createup/", buySlot},
          }};
}

}  // namespace solvane::server
