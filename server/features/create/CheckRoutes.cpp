// The two paid checks of a creation's position. A result is kept, and asking for it again costs nothing.

#include "core/Feature.h"
#include "core/Rules.h"
#include "features/accounts/User.h"
#include "features/create/Creation.h"
#include "features/works/Catalog.h"
#include "solver/Convention.h"
#include "solver/Notation.h"
#include "solver/PositionText.h"
#include "util/Text.h"

namespace solvane::server {
namespace {

const std::string kLineBreak = "@velmoracr@";

// A report with decided false is neither charged nor stored. "No mate" is a decided result and is
// paid for like a mate.
struct MateReport {
  std::string text;
  bool decided = true;
};

// For outcomes that end before any charge, since the added sentence tells the player that no coins
// were used.
std::string uncharged(std::string_view reason) {
  return std::string(reason) + kLineBreak + "コインは消費していません。";
}

MateReport undecided(std::string_view reason) { return {uncharged(reason), false}; }

struct CheckedPosition {
  Position position;
  /// Why neither check takes the string. Such a check costs nothing.
  std::optional<std::string> refusal;
};

/// Both checks read the position alike, so that a string that is no problem's position is refused by both.
CheckedPosition checkedPosition(std::string_view csv) {
  const auto [position, flaw] = readPosition(csv);
  if (flaw == Flaw::None) return {position, std::nullopt};
  return {position, uncharged(flawText(flaw))};
}

/// The line is counted as composers count it, without futile interpositions.
MateReport searchMate(std::string_view csv, std::uint64_t nodes, std::stop_token stop) {
  // The convention layer asks the node-limited search for the length first, then for a line of
  // that length. No length means no mate; running out of nodes surfaces as BudgetSpent and becomes
  // an undecided report.
  const auto [position, refusal] = checkedPosition(csv);
  if (refusal) return {*refusal, false};
  try {
    MateSearch search(nodes);
    search.stopOn(std::move(stop));
    Convention convention(search);
    const auto plies = convention.mateLength(position);
    if (!plies) return {"この局面は詰みません。"};
    const auto names = moveNames(banOf(position), lineOf(convention.mateLine(position, *plies)));
    // The length shown is the number of moves listed, so the two cannot disagree.
    return {std::to_string(names.size()) + "手で詰みます。" + kLineBreak + join(names, " ")};
  } catch (const BudgetSpent&) {
    return undecided("変化が多く、最後まで調べきれませんでした。");
  }
}

Creation checkedCreation(const Request& request) { return ownCreationAtPosition(request, "tumesceneId"); }

// Reads the creation afresh on each call, so it also refuses a request whose position is no longer
// the stored one. A stored text is a decided result, which is why the default of decided fits.
std::optional<MateReport> boughtMateReport(const Request& request) {
  const auto text = request.db.first<std::string>(
      "SELECT mate_result FROM creations WHERE id = ? AND mate_result IS NOT NULL", checkedCreation(request).id);
  return text ? std::make_optional<MateReport>(*text) : std::nullopt;
}

MateReport mateReport(Request& request) {
  if (const auto bought = boughtMateReport(request)) return *bought;
  // Spares the search when the player could not pay. Nothing is taken yet.
  require(userOf(request).coins >= rules::kMateCheckPrice, Refusal::NotAllowed);

  const Creation creation = checkedCreation(request);
  const MateReport report =
      request.search([&](std::stop_token stop) { return searchMate(creation.csv, request.searchNodes, stop); });
  // Meanwhile the position may have changed, which this refuses, or the same check may have been bought.
  if (const auto bought = boughtMateReport(request)) return *bought;
  // The charge comes after the search, so an undecided one costs nothing, and asking again
  // searches again. The balance may have dropped meanwhile; then the request is refused before the
  // result is stored.
  if (report.decided) {
    require(chargeCoins(request, rules::kMateCheckPrice, "詰チェック"), Refusal::NotAllowed);
    request.db.run("UPDATE creations SET mate_result = ? WHERE id = ?", report.text, creation.id);
  }
  return report;
}

FormVars mateCheck(Request& request) {
  // Must come before remainingCoins, or the reply would show the balance from before the charge.
  const MateReport report = mateReport(request);
  FormVars reply{{"resultFugo", percentEncode(report.text)}, {"tumeFlg", report.decided}};
  reply.merge(remainingCoins(request));
  return reply;
}

// Has the fields of a normal reply, so the app reads a refusal as a result without a twin.
FormVars refusedTwinCheck(const Request& request, std::string_view refusal) {
  FormVars reply{{"resultSameInfo", percentEncode(refusal)}, {"sameFlg", 0}};
  reply.merge(remainingCoins(request));
  return reply;
}

FormVars twinCheck(Request& request) {
  Database& db = request.db;
  const Creation creation = checkedCreation(request);
  // Comes before the charge, so an unusable position costs nothing.
  if (const auto refusal = checkedPosition(creation.csv).refusal) return refusedTwinCheck(request, *refusal);
  // A NULL twin_result means not yet bought. Once bought, the answer stays as it was on that day,
  // until replacePosition clears it.
  if (db.exists("SELECT 1 FROM creations WHERE id = ? AND twin_result IS NULL", creation.id)) {
    require(chargeCoins(request, rules::kTwinCheckPrice, "同一作チェック"), Refusal::NotAllowed);
    const auto twin = findTwin(db, creation.csv, creation.workId);
    db.run("UPDATE creations SET twin_result = ?, twin_found = ? WHERE id = ?",
           twin ? "同一作があります。" + kLineBreak + *twin : "同一作は見つかりませんでした。", twin.has_value(),
           creation.id);
  }
  // Read back from the row, so the paid request and later repeats get the same reply.
  FormVars reply = db.form(
      "SELECT encoded(twin_result) AS resultSameInfo, twin_found AS sameFlg FROM creations WHERE id = ?", creation.id);
  reply.merge(remainingCoins(request));
  return reply;
}

}  // namespace

Feature checkFeature() {
  return {"checks", {}, {{"createChecks/tumeCheck/", mateCheck}, {"createChecks/sameCheck/", twinCheck}}};
}

}  // namespace solvane::server
