#pragma once

#include "shell/common/Screen.h"
#include "stage/TextField.h"

namespace solvane {

/// Congratulates on a round number of solves, and asks for a review or, after the first, for a post.
class ReviewPopMc : public Screen {
 public:
  explicit ReviewPopMc(Seat seat);

  TextField& reviewTxt;
  /// As it was stored when the prompt opened.
  std::string reviewFlg = "0";
  std::string answerCount = "0";

  void display(int count);
  void unDisplay() { hideScreen(); }
  void onYes();
  void onNo() { unDisplay(); }
};

}  // namespace solvane
