#pragma once

#include "art/Button.h"

namespace solvane {

class CollectMc;

/// A rating star, worth the number in its name.
class EstimateStrMc : public art::Button {
 public:
  enum Frame { Unlit = 1, Lit = 2 };

  EstimateStrMc(Seat seat, auto& holder)
      : Button(seat, draw, [this, &holder] { holder.setEstimate(numberInName()); }) {}

 private:
  static void draw(Picture& picture, Rect area, int frame);
};

/// Sends the rating, while it is enabled.
class BtnSendMc : public art::Button {
 public:
  BtnSendMc(Seat seat, CollectMc& panel);

  bool displayFlg = false;

  void display();
  void unDisplay();
  void addListener();
  void removeListener() { onPress(nullptr); }

 private:
  CollectMc& panel_;
};

/// Opens the page that prepares a post of its text.
class TwitterMc : public art::Button {
 public:
  explicit TwitterMc(Seat seat);

  std::string tweetStr;
};

}  // namespace solvane
