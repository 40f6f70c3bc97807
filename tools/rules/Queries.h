#pragma once

#include <string>
#include <string_view>

namespace solvane::rules {

/// A query that the help shows, and its answer.
struct Example {
  std::string_view query;
  std::string_view answer;
};

/// Sente mates gote's king on 5-1 with a pawn on 5-3 and a gold dropped from the hand.
inline constexpr Example kExample{
    "mate 5301_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0211_0211_"
    "0211_0211_0311_0311_0311_0311_0411_0411_0411_0411_0501_0511_0511_0511_0611_0611_0711_0711_5111_0811_",
    "mate 05520"};

/// What `--help` prints: the queries, the forms of their words, and the example.
std::string help();

/// The one-line answer to a query such as "perft CSV 1 3", or "error: " and the reason.
std::string answer(std::string_view line);

}  // namespace solvane::rules
