#pragma once

#include "art/Button.h"
#include "shell/common/Screen.h"

namespace solvane {

/// Asks whether the piece that has just moved promotes. Its board takes no other tap until it is answered.
class PromotionPrompt : public AppClip {
 public:
  /// One of the three buttons. It knows its place, and shows the face that the piece would have.
  class Choice : public art::Button {
   public:
    enum Kind { Promote, Decline, Cancel };
    Choice(Seat seat, Kind kind, Action action);
    void showPiece(int plainFrame);

   private:
    Kind kind_;
    Clip& face_;
  };

  explicit PromotionPrompt(Seat seat);

  bool displayFlg = false;

  void unDisplay();

 protected:
  template <class Button>
  void addChoice(std::string name, auto& holder) {
    choices_.append(add<Button>({std::move(name)}, holder));
  }
  void displayAt(Point place, const Clip* piece);

 private:
  Numbered<Choice> choices_;
};

}  // namespace solvane
