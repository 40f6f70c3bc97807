/*
 * Ties a comment row to its block button: the row creates the button, and the button reaches back
 * through row_ to open or close the row's yesno_mc.
 */
#pragma once

#include "art/Button.h"
#include "shell/common/Screen.h"
#include "stage/TextField.h"

namespace solvane {

class CommentPageUnitMc;

/// Opens its row's question whether to block the writer.
class BtnBlMc : public art::Button {
 public:
  BtnBlMc(Seat seat, CommentPageUnitMc& row);

  void onBtnCancel();

 private:
  CommentPageUnitMc& row_;
};

class CommentPageUnitMc : public AppClip {
 public:
  enum Frame { Filled = 1, Empty = 2 };
  enum QuestionFrame { Closed = 1, Asking = 2 };

  explicit CommentPageUnitMc(Seat seat);

  BtnBlMc& btn_bl_mc;
  TextField& commentTxt;
  Clip& yesno_mc;

  bool displayFlg = false;
  // Kept beside the text field, as this is what goes to the root when the writer is blocked.
  std::string comment;
  int commentId = 0;
  int workId = 0;

  void display(int work, std::string text, int id);
  void unDisplay();
};

}  // namespace solvane
