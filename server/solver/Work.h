#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvane::server {

/// Move strings in the order played, the two sides in turn.
using Line = std::vector<std::string>;

/// A tempting mistake and why it fails.
struct WrongLine {
  Line moves;          ///< From the start of the work up to and including the attacker's wrong check.
  std::string arrows;  ///< Up to three arrow codes joined by "@".
  std::string explanation;

  bool operator==(const WrongLine&) const = default;
};

/// A mate problem with all that the app needs to pose it and to judge an answer.
struct Work {
  static constexpr int kMaxLevel = 30;
  static constexpr std::size_t kMaxWrongLines = 5;

  std::string title;
  int level = 1;
  std::string csv;  ///< Position string, hand pieces in kind form.
  /// Every line that solves the work, the main line first. All have the same length.
  std::vector<Line> variations;
  std::vector<WrongLine> wrongLines;
  std::string description;  ///< The author's words. They give the solution away.
  std::vector<std::string> tags;

  const Line& mainLine() const { return variations.front(); }
  int plies() const { return static_cast<int>(mainLine().size()); }

  bool operator==(const Work&) const = default;
};

/// The works of a text in which each line is a key and its value, and "work" begins the next work:
///
///     work TITLE
///     level 4
///     tags TAG TAG
///     position CSV
///     solution MOVE MOVE MOVE               once for each variation
///     wrong MOVE ... | ARROWS | EXPLANATION
///     description TEXT
///
/// Empty lines and lines that begin with "#" are skipped. Throws `std::runtime_error`, naming the line, on anything
/// else and on a work that lacks its position or solution.
std::vector<Work> readWorks(std::string_view text);

/// One work as `readWorks` reads it.
std::string workText(const Work& work);

}  // namespace solvane::server
