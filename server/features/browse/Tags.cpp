/*
 * Keeps a shared list of tag names and the numbered slots in which works carry them. Requests look
 * tags up, add new ones and fill a work's slots, the last two from a set user level up. Writes to
 * a slot go through setTag, whose delete and insert fire the triggers that keep each tag's use
 * count. Reads go through slotsOf, which gives the empty slots too, so the position in its result
 * is the slot number less one.
 */
#include "features/browse/Tags.h"

#include <algorithm>

#include "core/Feature.h"
#include "core/Page.h"
#include "core/Rules.h"
#include "features/accounts/User.h"
#include "features/works/Catalog.h"
#include "util/Text.h"

namespace solvane::server {
namespace {

// The triggers keep uses equal to the number of work_tags rows with that tag. They answer to
// INSERT and DELETE, so an UPDATE of tag_id would leave both counts wrong. An empty slot has no
// row.
constexpr const char* kTables = R"sql(
  CREATE TABLE tags (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    uses INTEGER NOT NULL DEFAULT 0
  ) STRICT;

  CREATE TABLE work_tags (
    work_id INTEGER NOT NULL REFERENCES works,
    slot INTEGER NOT NULL,
    tag_id INTEGER NOT NULL REFERENCES tags,
    locked INTEGER NOT NULL,
    PRIMARY KEY (work_id, slot)
  ) STRICT, WITHOUT ROWID;
  CREATE INDEX work_tags_by_tag ON work_tags (tag_id, work_id);

  CREATE TRIGGER count_new_use AFTER INSERT ON work_tags
    BEGIN UPDATE tags SET uses = uses + 1 WHERE id = new.tag_id; END;
  CREATE TRIGGER count_ended_use AFTER DELETE ON work_tags
    BEGIN UPDATE tags SET uses = uses - 1 WHERE id = old.tag_id; END;
)sql";

/// By the app's sort code: frequency, number, characters.
constexpr std::array kOrders{"uses DESC, id", "id", "name"};

struct Slot {
  // The defaults describe an empty slot, since slotsOf overwrites just the entries that have a
  // row.
  Id tagId = 0;
  std::string name;
  bool locked = false;
};

std::vector<Slot> slotsOf(Database& db, Id workId) {
  std::vector<Slot> slots(rules::kTagSlots);
  for (const auto& [slot, tagId, name, locked] : db.all<int, Id, std::string, bool>(
           "SELECT slot, tag_id, name, locked FROM work_tags JOIN tags ON id = tag_id WHERE work_id = ?", workId)) {
    // Slots count from 1 and the vector from 0; at() throws for a stored slot outside the range.
    slots.at(slot - 1) = {tagId, name, locked};
  }
  return slots;
}

bool mayEditTags(const Request& request) { return userOf(request).level >= rules::kTagLevel; }

/// Both the filter and the names travel without an inner encoding.
FormVars getList(Request& request) {
  const int page = request.positive("page");
  // The sort column cannot be a bound parameter, so it is spliced into the SQL. It comes from
  // kOrders by a bounded index, not from the request's text.
  const std::string order = kOrders[request.number("sort_code", 0, kOrders.size() - 1)];
  FormVars reply = Page::select(request.db, page, rules::kTagsPerPage,
                                "SELECT id, name FROM tags WHERE instr(name, ?) > 0 ORDER BY " + order,
                                trim(request.form.get("input_name")))
                       .withMaxPage();
  reply.set("page", page);
  return reply;
}

/// A name that is already listed gives that tag, so that the player gets what was asked for.
FormVars registTag(Request& request) {
  const std::string name(trim(request.text("tag_name", rules::kMaxBodyBytes)));
  // The length counts characters, not bytes. Bytes are compared as unsigned because, where char is
  // signed, the UTF-8 bytes of Japanese text would be negative and pass for control characters.
  const bool acceptable = !name.empty() && characterCount(name) <= rules::kMaxTagLength &&
                          std::ranges::none_of(name, [](unsigned char byte) { return byte < ' '; });
  if (!acceptable || !mayEditTags(request)) return {{"re_error", 1}};
  return {{"re_error", 0}, {"id", tagNamed(request.db, name)}, {"name", percentEncode(name)}};
}

/// Saves all ten slots or none. What the author sets is locked.
FormVars settingTag(Request& request) {
  const WorkAccess work = openWork(request, request.positive("work_id"));
  if (!mayEditTags(request)) return {{"res", 0}};

  std::vector<std::pair<int, Id>> changes;
  int slot = 0;
  for (const Slot& held : slotsOf(request.db, work.id)) {
    const Id tagId = request.idOrZero("tag" + std::to_string(++slot));
    // An unchanged slot is skipped before its lock is looked at, so a reader may send a locked
    // slot back as it was. If slot 1 holds tag 5 locked, tag1=5 passes and tag1=0 fails the whole
    // request.
    if (tagId == held.tagId) continue;
    if (held.locked && !work.own) return {{"res", 0}};
    require(tagId == 0 || request.db.exists("SELECT 1 FROM tags WHERE id = ?", tagId));
    changes.emplace_back(slot, tagId);
  }
  // Writing waits until the loop above has accepted every slot.
  for (const auto& [changed, tagId] : changes) setTag(request.db, work.id, changed, tagId, work.own);
  return {{"res", 1}};
}

}  // namespace

Id tagNamed(Database& db, std::string_view name) {
  if (const auto known = db.first<Id>("SELECT id FROM tags WHERE name = ?", name)) return *known;
  return db.insert("INSERT INTO tags (name) VALUES (?)", name);
}

// Replaces by delete and insert so that both triggers run: going from tag 5 to 9 lowers the count
// of 5 and raises that of 9. The lock is not looked at here; callers check it first.
void setTag(Database& db, Id workId, int slot, Id tagId, bool locked) {
  db.run("DELETE FROM work_tags WHERE work_id = ? AND slot = ?", workId, slot);
  if (tagId == 0) return;
  db.run("INSERT INTO work_tags (work_id, slot, tag_id, locked) VALUES (?, ?, ?, ?)", workId, slot, tagId, locked);
}

FormVars tagSlots(Database& db, Id workId) {
  FormVars reply;
  int number = 0;
  for (const Slot& slot : slotsOf(db, workId)) {
    reply.setRow(++number, {{"tag_id", slot.tagId}, {"tag_name", percentEncode(slot.name)}, {"lock_flg", slot.locked}});
  }
  return reply;
}

Feature tagFeature() {
  return {"tags",
          {kTables},
          {
              {"tags/getList/", getList},
              {"tags/registTag/", registTag},
              {"tags/settingTag/", settingTag},
          }};
}

}  // namespace solvane::server
