#include "shell/help/Diagram.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "art/Boards.h"
#include "art/Pieces.h"
#include "shell/SolvaneUtil.h"
#include "stage/Picture.h"
#include "util/Text.h"

namespace solvane::help {
namespace {

using art::kLabelRoom;
constexpr double kTrayGap = 5;
constexpr double kTrayLabelWidth = 50;
constexpr double kTallestTray = 44;
constexpr double kCaptionGap = 4;
constexpr double kCaptionHeight = 21;

struct Piece {
  /// "22", or "0" and the kind while in hand: the same as in a move string.
  std::string place;
  int kind = 0;
  bool promoted = false;
  bool defender = false;

  bool inHand() const { return place[0] == '0'; }
  void putInHand() { place = "0" + std::to_string(kind); }
  int frame(int design) const {
    const int inFirstDesign = kind + (promoted ? art::kPromotedFrames : 0) + (defender ? art::kDefenderFrames : 0);
    return SolvaneUtil::getKomaFrameInDesign(inFirstDesign, design);
  }
};

std::vector<std::string> wordsOf(std::string_view text) {
  return text.empty() ? std::vector<std::string>{} : split(text, " ");
}

Piece pieceOf(std::string_view word) {
  Piece piece{.promoted = word.starts_with('+')};
  if (piece.promoted) word.remove_prefix(1);
  piece.kind = static_cast<int>(std::string_view("PLNSGRBK").find(static_cast<char>(std::toupper(word[0])))) + 1;
  piece.defender = std::islower(word[0]);
  piece.place = word.substr(1);
  if (piece.place == "*") piece.putInHand();
  return piece;
}

/// Asks no rules, since some diagrams show a foul.
void play(std::vector<Piece>& pieces, const std::string& move, bool defender) {
  const std::string from = move.substr(0, 2);
  const std::string to = move.substr(2, 2);
  if (const auto taken = std::ranges::find(pieces, to, &Piece::place); taken != pieces.end()) {
    *taken = {.kind = taken->kind, .defender = defender};
    taken->putInHand();
  }
  const auto mover = std::ranges::find_if(
      pieces, [&](const Piece& piece) { return piece.place == from && piece.defender == defender; });
  // The defender's hand is everything else, so it need not be written down.
  Piece& piece = mover != pieces.end() ? *mover : pieces.emplace_back(Piece{from, from[1] - '0', false, defender});
  piece.place = to;
  piece.promoted |= move.ends_with('1');
}

std::vector<Piece> positionOf(const Diagram& diagram) {
  std::vector<Piece> pieces;
  for (const std::string& word : wordsOf(diagram.pieces)) pieces.push_back(pieceOf(word));
  bool defender = false;
  for (const std::string& move : wordsOf(diagram.moves)) {
    play(pieces, move, defender);
    defender = !defender;
  }
  return pieces;
}

double trayHeight(double pitch) { return std::min(pitch, kTallestTray); }

/// Gives the slot of the piece at `diagram.focus`.
Rect drawHand(Picture& picture, Rect tray, const std::vector<Piece>& pieces, const Diagram& diagram, int design) {
  art::drawHandTray(picture, tray, design);
  Rect slot{tray.right() - tray.h - 4, tray.y, tray.h, tray.h};
  Rect focused;
  bool empty = true;
  for (const Piece& piece : pieces) {
    if (!piece.inHand() || piece.defender) continue;
    if (piece.place == diagram.selected) art::drawSelectedSquare(picture, slot);
    art::drawPiece(picture, slot, piece.frame(design));
    if (piece.place == diagram.focus) focused = slot;
    slot.x -= slot.w;
    empty = false;
  }
  const Rect rest{tray.x + kTrayLabelWidth, tray.y, tray.w - kTrayLabelWidth - 8, tray.h};
  if (empty) picture.text("なし", rest, art::kCaption.in(art::kGrid).right());
  return focused;
}

void drawVerdict(Picture& picture, Rect line, Verdict verdict) {
  const auto say = [&](std::string_view words, Color color) {
    picture.text(words, line, art::kNote.heavy().in(color).centered());
  };
  switch (verdict) {
    case Verdict::None: return;
    case Verdict::MateInOne: return say("一手詰", art::kIndigo);
    case Verdict::MateInThree: return say("三手詰", art::kIndigo);
    case Verdict::Check: return say("王手", art::kIndigo);
    case Verdict::Forced: return say("どう応じても詰む", art::kIndigo);
    case Verdict::Mate: return say("詰み", art::kVermilion);
    case Verdict::NoMate: return say("詰まない", art::kSoft);
    case Verdict::Foul: return say("× 反則", art::kVermilion);
  }
}

}  // namespace

double widthOf(const Diagram& diagram, double pitch) { return diagram.files * pitch + kLabelRoom; }

double heightOf(const Diagram& diagram, double pitch) {
  const double tray = diagram.reach.empty() ? kTrayGap + trayHeight(pitch) : 0;
  const int captions = diagram.verdict == Verdict::None ? 1 : 2;
  return kLabelRoom + diagram.ranks * pitch + tray + kCaptionGap + captions * kCaptionHeight;
}

Rect drawDiagram(Picture& picture, Rect column, const Diagram& diagram, double pitch, int design) {
  const Rect board{column.center().x - widthOf(diagram, pitch) / 2, column.y + kLabelRoom, diagram.files * pitch,
                   diagram.ranks * pitch};
  const auto square = [&](std::string_view place) {
    return Rect{board.right() - (place[0] - '0') * pitch, board.y + (place[1] - '1') * pitch, pitch, pitch};
  };
  const std::vector<Piece> pieces = positionOf(diagram);

  art::drawBoardCorner(picture, board, diagram.files, diagram.ranks, design);
  if (!diagram.moves.empty()) art::drawSelectedSquare(picture, square(wordsOf(diagram.moves).back().substr(2)));
  for (const std::string& place : wordsOf(diagram.reach)) art::drawReachableSquare(picture, square(place));
  if (!diagram.selected.empty() && diagram.selected[0] != '0')
    art::drawSelectedSquare(picture, square(diagram.selected));
  for (const Piece& piece : pieces) {
    if (!piece.inHand()) art::drawPiece(picture, square(piece.place), piece.frame(design));
  }

  Rect focus;
  double bottom = board.bottom();
  if (diagram.reach.empty()) {
    const Rect tray{board.x, bottom + kTrayGap, board.w, trayHeight(pitch)};
    focus = drawHand(picture, tray, pieces, diagram, design);
    bottom = tray.bottom();
  }
  const Rect caption{column.x, bottom + kCaptionGap, column.w - kLabelRoom, kCaptionHeight};
  picture.text(diagram.caption, caption, art::kNote.in(art::kInk).centered());
  drawVerdict(picture, caption.moved(0, kCaptionHeight), diagram.verdict);
  return focus.empty() && !diagram.focus.empty() ? square(diagram.focus) : focus;
}

}  // namespace solvane::help
