/*
 * Draws the arrows and marks that explain a wrong line. A code of five digits gives a start, an
 * end and a style. The art points straight up from the clip's origin, and setPosition turns and
 * stretches the clip until its tip meets the end square. One style differs: it shows a piece on
 * the start square and reads the end digits as that piece's frame.
 */
#include "solving/prompts/KomaArrowMc.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "art/Icons.h"
#include "art/Theme.h"
#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"
#include "solving/board/KomaAllMc.h"
#include "stage/Picture.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

constexpr double kAwayX = -1000;
constexpr double kWidth = 50.9;
constexpr double kLengthPerSquare = KomaArrowMc::arrowHeight * 0.9;
constexpr double kHandEndRank = 6;
constexpr double kMarkRadius = 15;
constexpr Rect kPieceSquare = Rect::around({0, 2}, KOMADX, KOMADY);

struct ArrowCode {
  Point start;  ///< in files and ranks
  Point end;
  int style;
};

/// File 0 stands for a hand, whose second digit says between which files the end lies.
Point endOf(char file, char rank) {
  // The digits 0 and 3 give file 2.5 at rank 6, halfway between files 2 and 3.
  return file == '0' ? Point{rank - '0' - 0.5, kHandEndRank} : Point{1.0 * (file - '0'), 1.0 * (rank - '0')};
}

std::optional<ArrowCode> parse(std::string_view code) {
  if (code.size() != 5 || code.find_first_not_of("0123456789") != code.npos) return std::nullopt;
  const int style = code[4] - '0';
  // The start needs a second digit above 0. The end may have a 0 there only in the style whose end
  // digits name a piece and not a square.
  if (code[1] == '0' || (code[3] == '0' && style != ARROW_CODE_AI)) return std::nullopt;
  return ArrowCode{endOf(code[0], code[1]), endOf(code[2], code[3]), style};
}

// Measured from straight up the board: from file 5, rank 7 to file 5, rank 5 is 0 degrees, and to
// file 3, rank 5 it is 45. The arctangent covers only half the circle, so an arrow down the board
// gets 180 more. Within one rank the division would be by 0, hence the fixed 90 either way.
double degreesOf(const ArrowCode& arrow) {
  const Point back = arrow.start - arrow.end;
  if (back == Point{}) return 0;
  const double degrees = back.y == 0 ? std::copysign(90, back.x) : std::atan(back.x / back.y) * 180 / std::numbers::pi;
  return back.y < 0 ? degrees + 180 : degrees;
}

int frameOf(int style) {
  switch (style) {
    case ARROW_CODE_TENSEN: return ARROW_FRAME_TENSEN;
    case ARROW_CODE_ATENSION: return ARROW_FRAME_ATENSION;
    case ARROW_CODE_BATU: return ARROW_FRAME_BATU;
    case ARROW_CODE_AI: return ARROW_FRAME_AI;
    // An unknown style still shows, as a plain arrow.
    default: return KomaArrowMc::kPlainFrame;
  }
}

/// With a light edge, so that it reads over wood and pieces alike.
void drawEdged(Picture& picture, const Path& path, Color color) {
  picture.stroke(path, art::kWhite.faded(0.9), 3);
  picture.fill(path, color.faded(0.92));
}

void drawPlainArrow(Picture& picture, double tip) {
  const double neck = tip + 20;
  drawEdged(picture, Path::polygon({{-2.5, -10}, {-5, neck}, {-13, neck}, {0, tip}, {13, neck}, {5, neck}, {2.5, -10}}),
            art::kVermilion);
}

void drawDots(Picture& picture, double end, Color color) {
  // y runs upwards through negative values. With an end of -50 the dots lie at -12, -22, -32 and
  // -42; the margin of 3 is a dot's radius, so none runs into the head.
  for (double y = -12; y > end + 3; y -= 10) drawEdged(picture, Path::circle({0, y}, 3), color);
}

void drawDottedArrow(Picture& picture, double tip) {
  const double neck = tip + 18;
  drawDots(picture, neck, art::kIndigo);
  drawEdged(picture, Path::polygon({{-12, neck}, {0, tip}, {12, neck}}), art::kIndigo);
}

/// `turn` is the clip's rotation, which the sign undoes so that it stays upright.
void drawSign(Picture& picture, double tip, art::Icon icon, Color color, double turn) {
  drawDots(picture, tip + kMarkRadius, color);
  drawEdged(picture, Path::circle({0, tip}, kMarkRadius), color);
  Picture sign;
  art::drawIcon(sign, icon, {}, art::kWhite, 20);
  picture.place(sign, Transform::of({0, tip}, -turn));
}

// kLengthPerSquare cancels out what setPosition put into the height: a way of two squares gives a
// tip at -2 * KOMADX.
void drawMark(Picture& picture, Rect box, int frame, double turn) {
  // The box is longer than the way to the end square, whose middle the art must meet.
  const double tip = -box.h * KOMADX / kLengthPerSquare;
  if (box.empty()) return;
  switch (frame) {
    case ARROW_FRAME_TENSEN: return drawDottedArrow(picture, tip);
    case ARROW_FRAME_ATENSION: return drawSign(picture, tip, art::Icon::Warning, art::kGreen, turn);
    case ARROW_FRAME_BATU: return drawSign(picture, tip, art::Icon::Close, art::kVermilion, turn);
    case ARROW_FRAME_AI:
      picture.rect(kPieceSquare, art::kIndigo.faded(0.25));
      return picture.stroke(Path::rect(kPieceSquare.inset(1)), art::kIndigo, 2, true);
    default: return drawPlainArrow(picture, tip);
  }
}

}  // namespace

KomaArrowMc::KomaArrowMc(Seat seat) : AppClip(seat), koma_mc(add<KomaAllMc>({"koma_mc", {}, {ARROW_FRAME_AI}})) {
  passive = true;
  koma_mc.moveTo(kPieceSquare.origin());
  koma_mc.alpha = 0.85;
  // Rotation is read when the art is drawn, so a sign is set upright for the arrow's current
  // direction.
  setArt([this](Picture& picture, Rect area, int frame) { drawMark(picture, area, frame, rotation); });
  format();
}

// Parks the arrow far to the left with its plain frame and size, which also clears the turn left
// by an earlier code.
void KomaArrowMc::format() {
  show(kPlainFrame);
  pieceFrame_ = 0;
  rotation = 0;
  x = kAwayX;
  resize(kWidth, arrowHeight);
}

void KomaArrowMc::setPosition(std::string_view code) {
  const auto arrow = parse(code);
  // A malformed or empty code leaves the arrow as it stands, so old arrows go away only through
  // format.
  if (!arrow) return;
  // Comes before the move, because it sets x to the parked place. The piece style also relies on
  // the rotation being 0 again.
  format();
  moveTo({Solvane::getArrowX(arrow->start.x), Solvane::getArrowY(arrow->start.y)});
  show(frameOf(arrow->style));

  if (arrow->style == ARROW_CODE_AI) {
    // End digits 3 and 4 give frame 34.
    pieceFrame_ = static_cast<int>(10 * arrow->end.x + arrow->end.y);
    followDesign();
  } else {
    const Point way = arrow->end - arrow->start;
    rotation = degreesOf(*arrow);
    resize(kWidth, kLengthPerSquare * std::hypot(way.x, way.y));
  }
}

void KomaArrowMc::followDesign() {
  // The frame number is kept without the design, so the piece can be looked up again when the
  // design changes; 0 means that no piece is shown.
  if (pieceFrame_ != 0) koma_mc.show(SolvaneUtil::getKomaFrameInDesign(pieceFrame_, root().configDesignCode));
}

}  // namespace solvane
