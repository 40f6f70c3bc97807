/*
 * Reads and writes works as lines of a key and a value. `readWorks` opens a new work at each
 * "work" line and hands every other line to `readField`, which fills the latest work. The helpers
 * report a bad value by returning false, and only `readWorks` throws, since it knows the line
 * number. `workText` writes the same keys in a fixed order.
 */
#include "solver/Work.h"

#include <stdexcept>

#include "util/Number.h"
#include "util/Text.h"

namespace solvane::server {
namespace {

constexpr std::string_view kFieldSeparator = " | ";

bool readWrongLine(Work& work, std::string_view value) {
  const auto fields = split(value, kFieldSeparator);
  // Exactly three parts are required, and a line beyond the maximum is refused rather than
  // dropped.
  if (fields.size() != 3 || work.wrongLines.size() == Work::kMaxWrongLines) return false;
  work.wrongLines.push_back({split(fields[0], " "), fields[1], fields[2]});
  return true;
}

bool readField(Work& work, std::string_view key, std::string_view value) {
  if (value.empty()) return false;
  if (key == "wrong") return readWrongLine(work, value);
  if (key == "level") {
    // Valid levels start at 1, so 0 can stand for a value that is no number or out of range.
    work.level = Number(value).within(1, Work::kMaxLevel).value_or(0);
    return work.level != 0;
  }
  if (key == "tags") {
    // A repeated key replaces the earlier value here, whereas each "solution" line adds a
    // variation.
    work.tags = split(value, " ");
  } else if (key == "position") {
    work.csv = value;
  } else if (key == "solution") {
    work.variations.push_back(split(value, " "));
  } else if (key == "description") {
    work.description = value;
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::vector<Work> readWorks(std::string_view text) {
  std::vector<Work> works;
  int number = 0;
  for (const std::string& rawLine : split(text, "\n")) {
    // Skipped lines count too, so that the number in the error matches the text.
    ++number;
    const std::string_view line = trim(rawLine);
    if (line.empty() || line.starts_with('#')) continue;
    // Without a space, the whole line is the key and the value is empty, which `readField`
    // refuses.
    const std::string_view key = line.substr(0, line.find(' '));
    const std::string_view value = trim(line.substr(key.size()));
    if (key == "work") {
      works.push_back({.title = std::string(value)});
    } else if (works.empty() || !readField(works.back(), key, value)) {
      throw std::runtime_error("cannot read line " + std::to_string(number) + " of the works: " + std::string(line));
    }
  }
  // Checked only at the end, because the fields of a work may come in any order.
  for (const Work& work : works) {
    if (work.csv.empty() || work.variations.empty()) {
      throw std::runtime_error("the work \"" + work.title + "\" lacks its position or solution");
    }
  }
  return works;
}

std::string workText(const Work& work) {
  std::string text = "work " + work.title + "\n";
  const auto write = [&text](std::string_view key, const std::string& value) {
    // An empty field is left out, since a key without a value could not be read back.
    if (!value.empty()) text.append(key).append(" ").append(value).append("\n");
  };
  write("level", std::to_string(work.level));
  write("tags", join(work.tags, " "));
  write("position", work.csv);
  // The order is kept, as the first variation is the main line.
  for (const Line& variation : work.variations) write("solution", join(variation, " "));
  for (const WrongLine& wrong : work.wrongLines) {
    write("wrong", join({join(wrong.moves, " "), wrong.arrows, wrong.explanation}, kFieldSeparator));
  }
  write("description", work.description);
  return text;
}

}  // namespace solvane::server
