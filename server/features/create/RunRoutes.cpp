// The check list of a position, and the extra-solution run over its rows.
//
// The app asks for one row at a time and names only the position after that row's check. It marks row 0 as the first,
// but never asks for that row when it mates at once, and asks again when it failed. So the mark cannot say when to
// charge. Instead the rows are remembered when their names are fetched, and the first of them to be decided pays for
// them all. A row whose names were fetched elsewhere belongs with the rows that may have been checks of the same
// position: the run keeps the positions that all of its rows could have come from.

#include <algorithm>
#include <iterator>
#include <set>

#include "comshogi/ShogiUtil.h"
#include "core/Feature.h"
#include "core/Rules.h"
#include "features/accounts/User.h"
#include "features/create/Creation.h"
#include "solver/MateSearch.h"
#include "solver/Notation.h"
#include "solver/PositionText.h"
#include "solver/Retraction.h"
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

constexpr const char* kStarts = R"sql(
  CREATE TABLE run_starts (  -- for a run without a listed position: keys of those that each of its rows may follow
    start TEXT NOT NULL,
    run_id INTEGER NOT NULL REFERENCES runs,
    PRIMARY KEY (start, run_id)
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

void addRow(Database& db, Id run, const std::string& position) {
  db.run("INSERT OR IGNORE INTO run_rows (position, run_id) VALUES (?, ?)", position, run);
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
    addRow(db, run, positionKey(ban.after(check).csv));
    reply.setRow(++number, {{"fugo", percentEncode(rowName(ban, check))}});
  }
  return reply;
}

/// A row of a run, as the extra-solution check asks about it.
struct AskedRow {
  /// The key of the position after the row's check.
  std::string position;
  /// The keys of the positions from which a check leads there.
  std::set<std::string> starts;
};

AskedRow askedRow(const Request& request) {
  const std::string& csv = request.form.get("csv");
  AskedRow row{positionKey(csv), {}};
  for (const Position& before : positionsBefore(readPosition(csv).position))
    row.starts.insert(positionKey(csvOf(before)));
  return row;
}

struct KnownRun {
  Id id;
  bool paid;
};

/// Of the runs found, the one that is paid for, else the latest.
std::optional<KnownRun> bestOf(const std::vector<std::tuple<Id, bool>>& runs) {
  const auto best = std::ranges::max_element(
      runs, {}, [](const auto& run) { return std::tuple(std::get<1>(run), std::get<0>(run)); });
  if (best == runs.end()) return std::nullopt;
  return KnownRun{std::get<0>(*best), std::get<1>(*best)};
}

/// The run that lists the row, else a run of unlisted rows that could all be checks of a position that this one
/// could be a check of too.
std::optional<KnownRun> knownRun(const Request& request, const AskedRow& row) {
  Database& db = request.db;
  if (auto listed = bestOf(db.all<Id, bool>("SELECT id, paid FROM run_rows JOIN runs ON id = run_id"
                                            " WHERE position = ? AND user_id = ?",
                                            row.position, request.userId))) {
    return listed;
  }
  std::vector<std::tuple<Id, bool>> runs;
  for (const std::string& start : row.starts) {
    std::ranges::move(db.all<Id, bool>("SELECT id, paid FROM run_starts JOIN runs ON id = run_id"
                                       " WHERE run_starts.start = ? AND user_id = ?",
                                       start, request.userId),
                      std::back_inserter(runs));
  }
  return bestOf(runs);
}

bool isPaid(const Request& request, const AskedRow& row) {
  const auto known = knownRun(request, row);
  return known && known->paid;
}

/// A run of unlisted rows keeps only the starts that this row shares.
void keepSharedStarts(Database& db, Id run, const AskedRow& row) {
  for (const std::string& start : db.all<std::string>("SELECT start FROM run_starts WHERE run_id = ?", run)) {
    if (!row.starts.contains(start)) db.run("DELETE FROM run_starts WHERE start = ? AND run_id = ?", start, run);
  }
}

Id newRun(Request& request, const AskedRow& row) {
  const Id run = request.db.insert("INSERT INTO runs (user_id) VALUES (?)", request.userId);
  for (const std::string& start : row.starts) {
    request.db.run("INSERT INTO run_starts (start, run_id) VALUES (?, ?)", start, run);
  }
  return run;
}

void payOnce(Request& request, const AskedRow& row) {
  Database& db = request.db;
  const auto known = knownRun(request, row);
  if (!known || !known->paid) require(chargeCoins(request, rules::kRunPrice, "余詰チェック"), Refusal::NotAllowed);
  const Id run = known ? known->id : newRun(request, row);
  keepSharedStarts(db, run, row);
  db.run("UPDATE runs SET paid = 1 WHERE id = ?", run);
  addRow(db, run, row.position);
}

/// Whether the attacker mates after each reply, as far as that can be found out.
std::vector<bool> matesAfter(const Ban& checked, const MoveList& replies, std::uint64_t nodes, std::stop_token stop) {
  std::vector<bool> mates;
  try {
    MateSearch search(nodes);
    search.stopOn(std::move(stop));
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
  const AskedRow row = askedRow(request);
  require(isPaid(request, row) || userOf(request).coins >= rules::kRunPrice, Refusal::NotAllowed);

  const auto mates =
      request.search([&](std::stop_token stop) { return matesAfter(checked, replies, request.searchNodes, stop); });
  const bool escapes = std::ranges::count(mates, false) > 0;
  if (!escapes && mates.size() < replies.size()) {
    // Asking again would end the same way, so this is the row's result. It costs nothing.
    FormVars reply{{"res", 1}, {"count", 1}, {"check1", percentEncode("判定できません")}};
    reply.merge(remainingCoins(request));
    return reply;
  }

  payOnce(request, row);
  FormVars reply{{"res", 1}, {"count", mates.size()}};
  reply.merge(remainingCoins(request));
  int number = 0;
  for (const bool mate : mates) reply.setRow(++number, {{"check", mate ? percentEncode("詰みあり") : "0"}});
  return reply;
}

}  // namespace

Feature runFeature() {
  return {"runs", {kTables, kStarts}, {{"concepts/checkList/", nameChecks}, {"createChecks/yozumeCheck/", checkRow}}};
}

}  // namespace solvane::server
