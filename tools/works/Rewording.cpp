/*
 * Reads stored works, explains their wrong lines again from each work's starting position, and
 * writes the text anew under its old head. The first line that cannot be explained ends the run,
 * so no partial text is returned.
 */
#include "works/Rewording.h"

#include <stdexcept>

#include "solver/PositionText.h"
#include "solver/WrongLines.h"
#include "util/Text.h"

namespace solvane::works {
namespace {

using namespace server;

void reword(Work& work) {
  const Position start = readPosition(work.csv).position;
  MateSearch search(0);
  for (WrongLine& line : work.wrongLines) {
    const auto redone = reworded(search, start, line);
    if (!redone) throw std::runtime_error("cannot explain a wrong line of \"" + work.title + "\": " + line.explanation);
    line = *redone;
  }
}

/// The comment lines at the top, each with its line break.
std::string headOf(std::string_view text) {
  std::string head;
  for (const std::string& line : split(text, "\n")) {
    // Only the unbroken run at the very start counts: even an empty line ends it.
    if (!line.starts_with('#')) break;
    head += line + "\n";
  }
  return head;
}

}  // namespace

std::string rewordedText(std::string_view text) {
  std::string result = headOf(text);
  for (Work work : readWorks(text)) {
    reword(work);
    result += "\n" + workText(work);
  }
  return result;
}

}  // namespace solvane::works
