#pragma once

#include "shell/board/MovablePiece.h"
#include "shell/board/PromotionPrompt.h"

// What lies on the creator's-solution board: the pieces, the marker and the promotion prompt.

namespace solvane {

class SakuiMc;

class KomaAllForSakuiMc : public MovablePiece {
 public:
  KomaAllForSakuiMc(Seat seat, SakuiMc& screen);

  void addAnswerListener();
  void onBtnClick();

 private:
  bool isBlockedTo(int file, int rank) const override;
  void enteredHand() override;

  SakuiMc& screen_;
};

/// Marks the selected piece, or the target of the last move. A click on it drops the selection.
class SelectionSakuiMc : public Clip {
 public:
  SelectionSakuiMc(Seat seat, SakuiMc& screen);

  void setLocation(std::string_view xybn, int komaNumber);
  void setLocationXy(int file, int rank);
  void unDisplay();
};

class NariAlertForSakuiMc : public PromotionPrompt {
 public:
  NariAlertForSakuiMc(Seat seat, SakuiMc& screen);

  /// Stands clear of the move: low when its target is in the upper half of the board.
  void display(bool upperHalf);

 private:
  SakuiMc& screen_;
};

}  // namespace solvane
