/*
 * Answers queries from standard input line by line until it ends, or prints the help when asked.
 * Queries are not taken from the command line.
 */
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Queries.h"
#include "util/CommandLine.h"

int main(int argc, char** argv) {
  using namespace solvane;
  for (const std::string_view word : std::vector<std::string_view>(argv + 1, argv + argc)) {
    // Goes on to the next word, so a wrong word after a help option is still refused.
    if (isHelpOption(word)) continue;
    const std::string why = word.starts_with('-')
                                ? "unknown option " + std::string(word)
                                : "unexpected " + std::string(word) + ": queries come on standard input";
    std::cerr << usageRefusal("solvane-rules", why) << '\n';
    return kUsageStatus;
  }
  // Any words left by now were all help options.
  if (argc > 1) {
    std::cout << rules::help();
    return EXIT_SUCCESS;
  }
  // Flushed line by line: the asker may be a program that waits for each answer.
  for (std::string line; std::getline(std::cin, line);) std::cout << solvane::rules::answer(line) << std::endl;
}
