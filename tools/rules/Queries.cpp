/*
 * Answers one-line text queries about shogi positions. The query's name is looked up in a table
 * that holds its usage, its permitted number of arguments and the function that answers it. The
 * queries on moves, checks and perft share a helper that turns the position string and turn code
 * into a board, while the mate query hands its string straight to the solver. Wrong input comes
 * back as a line beginning with "error: ", so a caller can tell it from a result.
 */
#include "rules/Queries.h"

#include <limits>
#include <span>
#include <sstream>
#include <vector>

#include "comshogi/Perft.h"
#include "comshogi/ShogiUtil.h"
#include "solver/Mate.h"
#include "util/Number.h"
#include "util/Text.h"

namespace solvane::rules {
namespace {

using namespace ShogiConst;

/// The words that follow the query's name.
using Arguments = std::span<const std::string>;

// The number of lines grows steeply with the depth, so the query takes no more than this.
constexpr int kMaxPerftDepth = 20;

std::string error(std::string_view reason) { return "error: " + std::string(reason); }

// No moves give an empty text, so the answer to a position without any is a blank line.
std::string joined(const MoveList& moves) {
  std::string text;
  for (const Xyxyn& move : moves) text.append(text.empty() ? "" : " ").append(move.view());
  return text;
}

/// What `ask` says about the board of that position string and turn code.
std::string onBoard(std::string_view csv, std::string_view turnCode, auto ask) {
  // Checked before the position is read, so when both are wrong the answer names the turn code.
  const auto tc = Number(turnCode).within(TURN_CODE_SENTE, TURN_CODE_GOTE);
  if (!tc) return error("TC must be 1 or 2");
  const auto ban = ShogiUtil::getBanByCsvAndTc(csv, *tc);
  return ban ? ask(*ban) : error("CSV must be 40 piece codes");
}

std::string answerMoves(Arguments arguments) {
  return onBoard(arguments[0], arguments[1], [](const Ban& ban) { return joined(ban.getAbleHands()); });
}

std::string answerChecks(Arguments arguments) {
  return onBoard(arguments[0], arguments[1], [](const Ban& ban) { return joined(ban.getAbleHandsOnlyCheck(ban.b)); });
}

// The three arguments are there for certain, since the table admits neither fewer nor more.
std::string answerPerft(Arguments arguments) {
  const auto depth = Number(arguments[2]).within(0, kMaxPerftDepth);
  if (!depth) return error("DEPTH must be 0 to " + std::to_string(kMaxPerftDepth));
  return onBoard(arguments[0], arguments[1], [&](const Ban& ban) { return std::to_string(perft(ban, *depth)); });
}

std::string answerMate(Arguments arguments) {
  using enum server::MateAnswer::Verdict;
  std::uint64_t nodes = server::kDefaultNodes;
  if (arguments.size() > 1) {
    // The count is read as an int, which sets the upper limit, though the search budget itself is
    // 64 bits wide.
    const auto given = Number(arguments[1]).within(1, std::numeric_limits<int>::max());
    if (!given) return error("NODES must be 1 to " + std::to_string(std::numeric_limits<int>::max()));
    nodes = *given;
  }
  const server::MateAnswer answer = server::findMate(arguments[0], {}, nodes);
  if (answer.verdict == Invalid)
    return error("CSV must be a legal position with gote's king on the board, not in check");
  // The moves follow in order of play. In the help's example "05520" is a drop (0) of a gold (5)
  // on 5-2, without promotion (0).
  if (answer.verdict == Mate) return "mate " + join(answer.line, " ");
  // "none" means that the search found there is no mate, "unknown" that it reached no verdict
  // within its nodes.
  return answer.verdict == NoMate ? "none" : "unknown";
}

// A row of the table. The two argument counts guard the functions, which index their arguments
// without checking; a function that reads one more needs its counts raised too.
struct Query {
  std::string_view name;
  std::string_view usage;
  std::size_t fewestArguments;
  std::size_t mostArguments;
  std::string (*answer)(Arguments);
};

constexpr Query kQueries[] = {
    {"moves", "CSV TC", 2, 2, answerMoves},
    {"checks", "CSV TC", 2, 2, answerChecks},
    {"perft", "CSV TC DEPTH", 3, 3, answerPerft},
    {"mate", "CSV [NODES]", 1, 2, answerMate},
};

}  // namespace

std::string help() {
  std::string text = R"(usage: solvane-rules < QUERIES
Reads one query a line and writes one answer a line:
  moves CSV TC          the legal moves of the side to move
  checks CSV TC         those of them that give check
  perft CSV TC DEPTH    how many lines of DEPTH moves there are
  mate CSV [NODES]      sente's shortest mate: "mate" and its moves, "none", or "unknown" after NODES
                        nodes of search, )";
  // The default is put in from the solver's constant, so the help stays right when that changes.
  text += std::to_string(server::kDefaultNodes) + R"( unless given
An answer that starts with "error: " says what was wrong with the query.

CSV is a position: its 40 pieces in this order, pawns 1-18, lances 19-22, knights 23-26, silvers 27-30,
golds 31-34, rooks 35-36, bishops 37-38, kings 39-40, each as four digits and "_":
  file 1-9 (1 at the right), or 0 in the hand;
  rank 1-9 (1 at the top, which sente moves toward), or in the hand the kind, 1 pawn to 8 king;
  owner, 0 sente or 1 gote;
  1 unpromoted or 2 promoted.
mate wants gote's king as piece 39 on the board; piece 40 may wait in gote's hand as 0811.
TC is the side to move: 1 sente, 2 gote.
A move is five digits: from file and rank, to file and rank, then 1 to promote or 0; a drop is 0, the kind,
the square and 0.

Example: a sente pawn on 5-3 and gote's king on 5-1, a gold in sente's hand, every other piece in gote's:
  )";
  // The example comes from the shared constant, so its query and answer are held in one place.
  return text.append(kExample.query).append("\nanswers\n  ").append(kExample.answer).append("\n");
}

// Words are split at any run of white space, so extra blanks between them do no harm.
std::string answer(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::string name;
  in >> name;
  std::vector<std::string> arguments;
  for (std::string word; in >> word;) arguments.push_back(word);

  // Gathers the names as the loop passes them. With no match it holds the whole table for the
  // error below, which is also what a blank line gets.
  std::string known;
  for (const Query& query : kQueries) {
    known.append(" ").append(query.name);
    if (query.name != name) continue;
    // Must hold before the call. "mate CSV" has one argument and passes with 1 to 2, while "perft
    // CSV 1" has two and gets the usage instead.
    const bool fits = arguments.size() >= query.fewestArguments && arguments.size() <= query.mostArguments;
    return fits ? query.answer(arguments) : error("usage: " + name + " " + std::string(query.usage));
  }
  return error("the queries are" + known);
}

}  // namespace solvane::rules
