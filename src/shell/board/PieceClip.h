#pragma once

#include "shell/board/BoardDesign.h"
#include "shell/board/BoardLayout.h"

namespace solvane {

/// One of the 40 pieces of a board, numbered by its name. It places and draws itself from its piece code.
class PieceClip : public AppClip, public FollowsDesign {
 public:
  /// Where a clip waits until it is placed.
  static constexpr double kOffStageX = 800;

  PieceClip(Seat seat, const BoardLayout& layout);

  /// Empty until the clip is first placed.
  std::string xybn;
  const int komaNumber;
  const int komaKindNumber;

  /// A clip without a sound code counts as lying in the defender's hand.
  PieceCode code() const { return PieceCode::of(xybn); }
  /// The same as asking `code()`, but cheap enough to ask every piece about every square.
  bool standsOn(int file, int rank) const;

  /// Ignores an empty code.
  void setLocationFromXybn(std::string_view newCode);
  /// To a square, keeping owner and promotion.
  void place(int file, int rank);
  /// Unpromoted into a hand.
  void moveKomadai(bool toSente);
  void moveSenteKomadai() { moveKomadai(true); }
  void moveGoteKomadai() { moveKomadai(false); }
  void naru();
  /// Shows the picture of the code in the design that is set.
  void doN();
  /// A clip that has never been placed stays as it is.
  void followDesign() override;

 protected:
  const BoardLayout& layout() const { return layout_; }
  /// Called each time the clip is put into a hand, for its screen's tally.
  virtual void enteredHand() {}

 private:
  BoardLayout layout_;
};

/// Draws the piece of the clip's frame, which takes presses on its whole square.
void drawPieceFrame(Picture& picture, Rect square, int frame);

}  // namespace solvane
