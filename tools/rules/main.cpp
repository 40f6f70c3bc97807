#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "rules/Queries.h"

namespace {

constexpr int kUsageStatus = 2;

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const std::string_view option = argv[1];
    const bool asked = argc == 2 && (option == "--help" || option == "-h");
    (asked ? std::cout : std::cerr) << solvane::rules::help();
    return asked ? EXIT_SUCCESS : kUsageStatus;
  }
  // Flushed line by line: the asker may be a program that waits for each answer.
  for (std::string line; std::getline(std::cin, line);) std::cout << solvane::rules::answer(line) << std::endl;
}
