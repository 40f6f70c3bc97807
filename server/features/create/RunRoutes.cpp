// The check list of a position, and the extra-solution run over its rows.
//
// The app asks for one row at a time and names only the position after that row's check. It marks row 0 as the first,
// but never asks for that row when it mates at once, and asks again when it failed. So the mark cannot say when to
// charge. Instead the rows are remembered when their names are fetched, and the first of them to be decided pays for
// them all.

#include <algorithm>

#include "comshogi/ShogiUtil.h"
#include "core/Feature.h"
#include "core/Rules.h"
#include "features/accounts/User.h"
#include "features/create/Creation.h"
#include "solver/MateSearch.h"
#include "solver/Notation.h"
#include "solver/PositionText.h"
#include "util/Text.h"

namespace solvane::server {
namespace {

constexpr const char* kTables = R"sql(
  CREATE TABLE runs (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users,
    start TEXT,  -- key of the listed position; none when the app had the list from elsewhere
    paid INTEGER NOT NULL DEFAULT 0,
    UNIQUE (user_id, start)
  ) STRICT;

  CREATE TABLE run_rows (
    position TEXT NOT NULL,  -- key of the position after the row's check
    run_id INTEGER NOT NULL REFERENCES runs,
    PRIMARY KEY (position, run_id)
  ) STRICT, WITHOUT ROWID;
)sql";

/// The moves under "xyxyns", each of which must be among those allowed.
MoveList askedMoves(const Request& request, const MoveList& allowed) {
  MoveList moves;
  for (const std::string& move : split(request.form.get("xyxyns"), "@")) {
    if (move.empty()) continue;
    require(std::ranges::count(allowed, move, &Xyxyn::str) > 0 && moves.size() < allowed.size());
    moves.emplace_back(move);
  }
  require(!moves.empty());
  return moves;
}

void addRow(Database& db, Id run, std::string_view csv) {
  db.run("INSERT OR IGNORE INTO run_rows (position, run_id) VALUES (?, ?)", positionKey(csv), run);
}

/// The app lists a mating pawn drop too, and calls it a mate. The name says that it is a foul.
std::string rowName(const Ban& ban, Xyxyn check) {
  const bool foul = check.isPawnDrop() && ban.isCheckmateForResignByXyxyn(check);
  return moveName(ban, check) + (foul ? "（打歩詰の反則）" : "");
}

FormVars nameChecks(Request& request) {
  requireCreator(request);
  Database& db = request.db;
  const Ban ban = askedBoard(request, ShogiConst::TURN_CODE_SENTE);
  const MoveList checks = askedMoves(request, ban.getAbleHandsOnlyCheck(ban.b));

  const std::string start = positionKey(ban.csv);
  db.run("INSERT OR IGNORE INTO runs (user_id, start) VALUES (?, ?)", request.userId, start);
  const Id run = required(db.first<Id>("SELECT id FROM runs WHERE user_id = ? AND start = ?", request.userId, start));

  FormVars reply{{"res", 1}, {"count", checks.size()}};
  int number = 0;
  for (Xyxyn check : checks) {
    addRow(db, run, ban.after(check).csv);
    reply.setRow(++number, {{"fugo", percentEncode(rowName(ban, check))}});
  }
  return reply;
}

/// The run that the asked row belongs to. A row that was never listed here goes by the app's mark.
std::optional<Id> knownRun(const Request& request) {
  const auto listed = request.db.first<Id>(
      "SELECT id FROM run_rows JOIN runs ON id = run_id WHERE position = ? AND user_id = ? ORDER BY paid DESC, id DESC",
      positionKey(request.form.get("csv")), request.userId);
  if (listed || request.number("first_flg", 0, 1) == 1) return listed;
  return request.db.first<Id>("SELECT id FROM runs WHERE user_id = ? AND start IS NULL ORDER BY id DESC",
                              request.userId);
}

bool isPaid(const Request& request) {
  return request.db.exists("SELECT 1 FROM runs WHERE id = ? AND paid", knownRun(request));
}

void payOnce(Request& request) {
  Database& db = request.db;
  if (!isPaid(request)) require(chargeCoins(request, rules::kRunPrice, "余詰チェック"), Refusal::NotAllowed);
  const auto known = knownRun(request);
  const Id run = known ? *known : db.insert("INSERT INTO runs (user_id) VALUES (?)", request.userId);
  db.run("UPDATE runs SET paid = 1 WHERE id = ?", run);
  addRow(db, run, request.form.get("csv"));
}

/// Whether the attacker mates after each reply, as far as that can be found out.
std::vector<bool> matesAfter(const Ban& checked, const MoveList& replies, std::uint64_t nodes) {
  std::vector<bool> mates;
  try {
    MateSearch search(nodes);
    for (Xyxyn reply : replies) {
      const auto [position, flaw] = readPosition(checked.after(reply).csv);
      if (flaw != Flaw::None) break;
      mates.push_back(search.mates(position));
    }
  } catch (const BudgetSpent&) {
    // What was found until then may be enough.
  }
  return mates;
}

/// The positions under "csvs" are not needed: they follow from the row's position and its replies.
FormVars checkRow(Request& request) {
  requireCreator(request);
  const Ban checked = askedBoard(request, ShogiConst::TURN_CODE_GOTE);
  const MoveList replies = askedMoves(request, checked.getAbleHands());
  require(isPaid(request) || userOf(request).coins >= rules::kRunPrice, Refusal::NotAllowed);

  const auto mates = request.whileOthersRun([&] { return matesAfter(checked, replies, request.searchNodes); });
  const bool escapes = std::ranges::count(mates, false) > 0;
  if (!escapes && mates.size() < replies.size()) {
    // Asking again would end the same way, so this is the row's result. It costs nothing.
    return {
        {"res", 1}, {"count", 1}, {"check1", percentEncode("判定できません")}, {"remaindCoin", userOf(request).coins}};
  }

  payOnce(request);
  FormVars reply{{"res", 1}, {"count", mates.size()}, {"remaindCoin", userOf(request).coins}};
  int number = 0;
  for (const bool mate : mates) reply.setRow(++number, {{"check", mate ? percentEncode("詰みあり") : "0"}});
  return reply;
}

}  // namespace

Feature runFeature() {
  return {"runs", {kTables}, {{"concepts/checkList/", nameChecks}, {"createChecks/yozumeCheck/", checkRow}}};
}

}  // namespace solvane::server
