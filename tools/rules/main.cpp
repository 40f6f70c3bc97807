#include <iostream>
#include <string>

#include "rules/Queries.h"

int main() {
  // Flushed line by line: the asker may be a program that waits for each answer.
  for (std::string line; std::getline(std::cin, line);) std::cout << solvane::rules::answer(line) << std::endl;
}
