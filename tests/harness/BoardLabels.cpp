#include "harness/BoardLabels.h"

#include <algorithm>
#include <array>
#include <variant>

#include "stage/Picture.h"
#include "util/Text.h"

namespace solvane {
namespace {

constexpr std::array<std::string_view, 9> kRankNames{"一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::array<std::string_view, 9> kFileNames{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
/// How far beyond the squares the art of a board may reach: its frame, and nothing else of it.
constexpr double kBoardReach = 8;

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

std::vector<Label> labelsOf(const Clip& board, const auto& names) {
  std::vector<Label> labels;
  const Transform toStage = board.toStage();
  for (const Picture::Item& item : board.picture()->items()) {
    const auto* text = std::get_if<Picture::Text>(&item.shape);
    if (!text || std::ranges::find(names, text->text) == names.end()) continue;
    labels.push_back({std::ranges::find(names, text->text)[0], toStage.map(item.transform.map(inkOf(*text, item.box))),
                      text->style});
  }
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

}  // namespace

std::string rankLabelFaults(const Clip& board, Rect squares) {
  if (!board.picture()) return "the board has no picture";
  const std::vector<Label> ranks = labelsOf(board, kRankNames);
  const std::vector<Label> files = labelsOf(board, kFileNames);
  if (ranks.size() != kRankNames.size() || files.size() != kFileNames.size())
    return "a board names 9 files and 9 ranks";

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
