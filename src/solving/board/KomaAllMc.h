#pragma once

#include "shell/board/MovablePiece.h"

namespace solvane {

/// A piece of the solving board.
class KomaAllMc : public MovablePiece {
 public:
  explicit KomaAllMc(Seat seat);

  /// Where that piece stands with that code.
  static double getX(int number, std::string_view pieceCode);
  static double getY(std::string_view pieceCode);

  /// Carries out a well-formed move string, which may be a drop.
  void move(std::string_view xyxyn, bool sente);

  void addAnswerListener();
  void removeAnswerListener() { onPress(nullptr); }
  void onBtnClick();

 private:
  bool isBlockedTo(int file, int rank) const override;
  void enteredHand() override;
};

}  // namespace solvane
