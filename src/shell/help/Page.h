#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "art/Button.h"
#include "shell/help/Diagram.h"

// A page of the help or of the tutorial is a title and some blocks, set one beneath the other.

namespace solvane::help {

struct Text {
  std::string_view text;
};

struct Heading {
  std::string_view text;
};

/// An aside, on a tinted plate.
struct Tip {
  std::string_view text;
};

/// A word and its meaning.
struct Term {
  std::string_view name;
  std::string_view text;
};

/// The picture of a button and what it does.
struct Control {
  art::ButtonLook look;
  std::string_view text;
};

/// A part of the app under its emblem, as on the home screen.
struct Feature {
  std::string_view emblem;
  std::string_view name;
  std::string_view text;
};

/// The mascot, saying something.
struct Greeting {
  std::string_view text;
};

/// Diagrams side by side.
struct Boards {
  std::vector<Diagram> diagrams;
  double pitch = 30;
};

/// A diagram with text to its right.
struct BoardAndText {
  Diagram diagram;
  std::string_view text;
};

/// The six promoted pieces in a row, each above the name of the piece that it was.
struct PromotedFaces {};

/// Left free for the clips that the page's holder puts there.
struct Room {
  double height = 0;
};

using Block =
    std::variant<Text, Heading, Tip, Term, Control, Feature, Greeting, Boards, BoardAndText, PromotedFaces, Room>;

struct Page {
  std::string_view title;
  std::vector<Block> blocks;
};

using Pages = std::vector<Page>;

inline Pages joined(std::initializer_list<Pages> chapters) {
  Pages pages;
  for (const Pages& chapter : chapters) pages.insert(pages.end(), chapter.begin(), chapter.end());
  return pages;
}

}  // namespace solvane::help
