/*
 * Gives the replay board its geometry, its pieces and the marker of the last move. Pieces and
 * marker take their places from the same layout, so they stay aligned, and pieces in hand report
 * back to the replay screen for counting.
 */
#pragma once

#include "art/Boards.h"
#include "shell/SolvaneUtil.h"
#include "shell/board/PieceClip.h"
#include "solving/replay/PlayAnswerMc.h"

namespace solvane {

inline constexpr BoardLayout kReplayLayout{.start = {SolvaneConst::KOMAX_START_PA, SolvaneConst::KOMAY_START_PA},
                                           .pitch = {SolvaneConst::KOMADX_PA, SolvaneConst::KOMADY_PA},
                                           .senteHandY = SolvaneConst::KOMADAI_SENTE_PA,
                                           .goteHandY = SolvaneConst::KOMADAI_GOTE_PA};

// Keeps a reference to the replay screen, which must outlive the piece.
class KomaAllForPlayMc : public PieceClip {
 public:
  KomaAllForPlayMc(Seat seat, PlayAnswerMc& replay) : PieceClip(seat, kReplayLayout), replay_(replay) {}

  static double getX(int number, std::string_view pieceCode) {
    return placeOf(pieceCode, SolvaneUtil::getKomaKindFromKomaNumber(number)).x;
  }
  static double getY(std::string_view pieceCode) { return placeOf(pieceCode, SolvaneConst::KOMA_KIND_FU).y; }

 private:
  static Rect placeOf(std::string_view pieceCode, int kind) {
    return kReplayLayout.placeOf(PieceCode::of(pieceCode), kind);
  }
  // Runs during `setKoma`, between the clearing of the tallies and their display.
  void enteredHand() override { replay_.addMochigoma(komaKindNumber, xybn); }

  PlayAnswerMc& replay_;
};

/// Marks the square of the last move.
class SelectionPlayMc : public Clip {
 public:
  explicit SelectionPlayMc(Seat seat) : Clip(seat, draw) { moveAway(); }

  // Sets both coordinates, so it also brings the marker back after `moveAway`, which changes only
  // x.
  void setLocationXy(int file, int rank) { moveTo(kReplayLayout.square(file, rank).origin() + kAnchor); }
  void moveAway() { x = kAwayX; }

 private:
  /// Where in its square the marker's origin lies.
  static constexpr Point kAnchor{25, 33};
  static constexpr double kAwayX = 1000;

  // Drawing starts at minus the anchor, which cancels the anchor added in `setLocationXy`: the
  // mark begins exactly at the square's corner.
  static void draw(Picture& picture, Rect, int) {
    art::drawSelectedSquare(picture, {-kAnchor.x, -kAnchor.y, kReplayLayout.pitch.x, kReplayLayout.pitch.y});
  }
};

}  // namespace solvane
