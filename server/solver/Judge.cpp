/*
 * Turns a problem given as text into a verdict: it reads the position and the line, has `solve`
 * look for a fault, and returns either that fault with a sentence for the creator or the finished
 * work. Reading errors end it before any search. Solving and building the work share one
 * `MateSearch`, and so one budget.
 */
#include "solver/Judge.h"

#include "solver/Motifs.h"
#include "solver/Notation.h"
#include "solver/PositionText.h"
#include "solver/WrongLines.h"

namespace solvane::server {
namespace {

std::string reasonFor(const Position& start, const Solution& solution) {
  const std::vector<std::string> names = moveNames(banOf(start), lineOf(solution.evidence));
  // The evidence ends with the move to blame, so its length is that move's number: three moves
  // give "3手目" and the third name.
  const std::string culprit = names.empty() ? "" : std::to_string(names.size()) + "手目" + names.back();
  switch (solution.fault) {
    case Fault::NoMate: return "この局面は詰みません。";
    case Fault::Unfinished: return "作意手順が詰みで終わっていません。";
    case Fault::Refuted: return "作意手順は、" + culprit + "と応じられると詰みません。";
    case Fault::LongerDefence: return culprit + "と応じられると、作意手順より長くなります。";
    case Fault::SecondSolution: return "余詰があります。" + culprit + "でも詰みます。";
    case Fault::PiecesLeft: return culprit + "の詰め上がりで、攻方の持駒が余ります。";
    default: return "";
  }
}

}  // namespace

// `solution.variations` must not be empty, since the wrong lines are sought along its first entry.
Work workOf(MateSearch& search, const Position& start, const Solution& solution) {
  const Motifs motifs = motifsOf(start, solution.variations);
  Work work{.level = levelOf(start, motifs), .csv = csvOf(start), .tags = tagsOf(motifs)};
  for (const std::vector<Move>& variation : solution.variations) work.variations.push_back(lineOf(variation));
  work.wrongLines = wrongLinesOf(search, start, solution.variations.front());
  return work;
}

Judgement judge(std::string_view csv, const Line& creatorsLine, std::uint64_t nodes, std::stop_token stop) {
  const auto [start, flaw] = readPosition(csv);
  if (flaw != Flaw::None) return {Fault::BadPosition, std::string(flawText(flaw))};
  const auto line = readLine(start, creatorsLine);
  if (!line) return {Fault::BadLine, std::string(kBadLineText)};
  try {
    MateSearch search(nodes);
    search.stopOn(std::move(stop));
    const Solution solution = solve(search, start, *line, Detours::Tolerated);
    if (solution.fault != Fault::None) return {solution.fault, reasonFor(start, solution)};
    return {.work = workOf(search, start, solution)};
  } catch (const BudgetSpent&) {
    // This also covers a budget that runs out in `workOf`, after no fault was found.
    // `SearchStopped` passes through to the caller, as it is no verdict.
    return {Fault::Undecided, "変化が多く、最後まで調べきれませんでした。"};
  }
}

}  // namespace solvane::server
