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

constexpr int kMaxPerftDepth = 20;

std::string error(std::string_view reason) { return "error: " + std::string(reason); }

std::string joined(const MoveList& moves) {
  std::string text;
  for (const Xyxyn& move : moves) text.append(text.empty() ? "" : " ").append(move.view());
  return text;
}

/// What `ask` says about the board of that position string and turn code.
std::string onBoard(std::string_view csv, std::string_view turnCode, auto ask) {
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

std::string answerPerft(Arguments arguments) {
  const auto depth = Number(arguments[2]).within(0, kMaxPerftDepth);
  if (!depth) return error("DEPTH must be 0 to " + std::to_string(kMaxPerftDepth));
  return onBoard(arguments[0], arguments[1], [&](const Ban& ban) { return std::to_string(perft(ban, *depth)); });
}

std::string answerMate(Arguments arguments) {
  using enum server::MateAnswer::Verdict;
  std::uint64_t nodes = server::kDefaultNodes;
  if (arguments.size() > 1) {
    const auto given = Number(arguments[1]).within(1, std::numeric_limits<int>::max());
    if (!given) return error("NODES must be 1 to " + std::to_string(std::numeric_limits<int>::max()));
    nodes = *given;
  }
  const server::MateAnswer answer = server::findMate(arguments[0], {}, nodes);
  if (answer.verdict == Invalid)
    return error("CSV must be a legal position with gote's king on the board, not in check");
  if (answer.verdict == Mate) return "mate " + join(answer.line, " ");
  return answer.verdict == NoMate ? "none" : "unknown";
}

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

std::string answer(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::string name;
  in >> name;
  std::vector<std::string> arguments;
  for (std::string word; in >> word;) arguments.push_back(word);

  std::string known;
  for (const Query& query : kQueries) {
    known.append(" ").append(query.name);
    if (query.name != name) continue;
    const bool fits = arguments.size() >= query.fewestArguments && arguments.size() <= query.mostArguments;
    return fits ? query.answer(arguments) : error("usage: " + name + " " + std::string(query.usage));
  }
  return error("the queries are" + known);
}

}  // namespace solvane::rules
