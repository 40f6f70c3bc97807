#include "harness/BoardLabels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <span>
#include <variant>

#include "stage/Picture.h"
#include "util/Text.h"

namespace solvane {
namespace {

constexpr std::array<std::string_view, 9> kRankNames{"一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::array<std::string_view, 9> kFileNames{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
/// How far beyond the squares the art of a board may reach: its frame, and nothing else of it.
constexpr double kBoardReach = 8;
/// What a name inside a square keeps between itself and the lines of its square.
constexpr double kClearOfLines = 1.5;
/// The least contrast of text with what it stands on.
constexpr double kLeastContrast = 4.5;

struct Label {
  std::string_view name;
  Rect ink;  ///< on the stage
  TextStyle style;
};

/// A kanji's ink fills a square of the text's size, in the middle of its box's height, placed along the box's width
/// as the text is aligned.
Rect inkOf(const Picture::Text& text, Rect box) {
  const double size = text.style.size;
  const double share = text.style.align == TextStyle::Align::Left    ? 0
                       : text.style.align == TextStyle::Align::Right ? 1
                                                                     : 0.5;
  return {box.x + (box.w - size) * share, box.center().y - size / 2, size, size};
}

/// From the board's picture and those of its shown children, which lie on the board.
void addLabels(const Clip& clip, const auto& names, std::vector<Label>& labels) {
  if (const auto& picture = clip.picture()) {
    const Transform toStage = clip.toStage();
    for (const Picture::Item& item : picture->items()) {
      const auto* text = std::get_if<Picture::Text>(&item.shape);
      if (!text || std::ranges::find(names, text->text) == names.end()) continue;
      labels.push_back({std::ranges::find(names, text->text)[0],
                        toStage.map(item.transform.map(inkOf(*text, item.box))), text->style});
    }
  }
  for (const auto& child : clip.children()) {
    if (child->isShownInParent()) addLabels(*child, names, labels);
  }
}

std::vector<Label> labelsOf(const Clip& board, const auto& names) {
  std::vector<Label> labels;
  addLabels(board, names, labels);
  return labels;
}

/// The boxes of the wood, the grid and the frame: what the picture paints on and just round the squares.
std::vector<Rect> boardArt(const Clip& board, Rect squares) {
  const Rect reach = squares.inset(-kBoardReach);
  std::vector<Rect> boxes;
  const Transform toStage = board.toStage();
  for (const Picture::Item& item : board.picture()->items()) {
    if (std::holds_alternative<Picture::Text>(item.shape)) continue;
    const Rect box = toStage.map(item.transform.map(item.box));
    if (box.x >= reach.x && box.y >= reach.y && box.right() <= reach.right() && box.bottom() <= reach.bottom()) {
      boxes.push_back(box);
    }
  }
  return boxes;
}

bool shareArea(Rect a, Rect b) {
  return std::min(a.right(), b.right()) > std::max(a.x, b.x) && std::min(a.bottom(), b.bottom()) > std::max(a.y, b.y);
}

double luminance(Color color) {
  const auto channel = [&](int shift) {
    const double value = ((color.rgb >> shift) & 0xFF) / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
}

double contrast(Color a, Color b) {
  const double one = luminance(a), other = luminance(b);
  return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

struct Fill {
  Rect box;
  Paint paint;
};

std::vector<Fill> fillsOf(const Clip& board) {
  std::vector<Fill> fills;
  const Transform toStage = board.toStage();
  for (const Picture::Item& item : board.picture()->items()) {
    if (const auto* fill = std::get_if<Picture::Fill>(&item.shape)) {
      fills.push_back({toStage.map(item.transform.map(item.box)), fill->paint});
    }
  }
  return fills;
}

bool covers(Rect outer, Rect inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.bottom() <= outer.bottom();
}

/// The names of a board's files and ranks, or why they cannot be read.
struct Names {
  std::vector<Label> ranks;
  std::vector<Label> files;
  std::string fault;
};

/// `everyRank` false: a name may be left out, as where a piece stands on its square, but none is drawn twice.
Names namesOf(const Clip& board, bool everyRank) {
  if (!board.picture()) return {.fault = "the board has no picture"};
  Names names{labelsOf(board, kRankNames), labelsOf(board, kFileNames), ""};
  const bool ranksFit =
      everyRank ? names.ranks.size() == kRankNames.size() : std::ranges::all_of(kRankNames, [&](std::string_view name) {
        return std::ranges::count(names.ranks, name, &Label::name) <= 1;
      });
  if (!ranksFit || names.files.size() != kFileNames.size()) names.fault = "a board names 9 files and 9 ranks";
  return names;
}

}  // namespace

std::string edgeRankLabelFaults(const Clip& board, Rect squares) {
  const Names names = namesOf(board, false);
  if (!names.fault.empty()) return names.fault;
  const std::vector<Label>& ranks = names.ranks;
  const std::vector<Label>& files = names.files;

  const std::vector<Fill> fills = fillsOf(board);
  // The topmost fill under all the squares: the wood, over any backing of the screen. The grid comes after it.
  const auto top =
      std::ranges::find_if(fills | std::views::reverse, [&](const Fill& fill) { return covers(fill.box, squares); });
  if (top == fills.rend()) return "the board has no ground under its squares";
  const auto ground = std::prev(top.base());
  const std::span<const Fill> grid(std::next(ground), fills.end());
  const Point pitch{squares.w / 9, squares.h / 9};
  const double smallestFile = std::ranges::min(files, {}, [](const Label& file) { return file.style.size; }).style.size;
  std::vector<std::string> faults;
  for (const Label& rank : ranks) {
    const std::string name(rank.name);
    const int index = static_cast<int>(std::ranges::find(kRankNames, rank.name) - kRankNames.begin());
    const Rect square{squares.right() - pitch.x, squares.y + index * pitch.y, pitch.x, pitch.y};
    if (!covers(square.inset(kClearOfLines), rank.ink)) faults.push_back(name + " is not clear inside its square");
    if (rank.style.size < smallestFile) faults.push_back(name + " is smaller than the numbers of the files");
    for (const Color wood : {ground->paint.from, ground->paint.to}) {
      if (contrast(rank.style.color, wood) < kLeastContrast) faults.push_back(name + " is too pale on the wood");
    }
    const bool onLine = std::ranges::any_of(
        grid, [&](const Fill& line) { return shareArea(line.box, rank.ink.inset(-kClearOfLines)); });
    if (onLine) faults.push_back(name + " touches a line of the grid");
  }
  return join(faults, "\n");
}

std::string rankLabelFaults(const Clip& board, Rect squares) {
  const Names names = namesOf(board, true);
  if (!names.fault.empty()) return names.fault;
  const std::vector<Label>& ranks = names.ranks;
  const std::vector<Label>& files = names.files;

  const std::vector<Rect> art = boardArt(board, squares);
  const double rankHeight = squares.h / 9;
  const double largestFile = std::ranges::max(files, {}, [](const Label& file) { return file.style.size; }).style.size;
  std::vector<std::string> faults;
  for (const Label& rank : ranks) {
    const std::string name(rank.name);
    const int index = static_cast<int>(std::ranges::find(kRankNames, rank.name) - kRankNames.begin());
    if (rank.style.size < largestFile) faults.push_back(name + " is smaller than the numbers of the files");
    if (!(rank.style.color == files.front().style.color)) faults.push_back(name + " is not in the files' colour");
    if (std::ranges::any_of(art, [&](Rect box) { return shareArea(box, rank.ink); })) {
      faults.push_back(name + " touches the board");
    }
    const double middle = rank.ink.center().y;
    if (middle < squares.y + index * rankHeight || middle > squares.y + (index + 1) * rankHeight) {
      faults.push_back(name + " stands beside another rank");
    }
    if (rank.ink.x < 0 || rank.ink.right() > kStageRect.w) faults.push_back(name + " leaves the stage");
  }
  return join(faults, "\n");
}

}  // namespace solvane
