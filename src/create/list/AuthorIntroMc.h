#pragma once

#include "shell/OrvoConnector.h"
#include "shell/common/Screen.h"
#include "stage/TextField.h"

namespace solvane {

class CreateMc;

/// Edits the text that other players read in the user's author detail.
class AuthorIntroMc : public Popup {
 public:
  AuthorIntroMc(Seat seat, CreateMc& screen);

  EntryField& authorCommentTxt;

  using Popup::display;
  void display(std::string_view text);
  void onSave();

 private:
  CreateMc& screen_;
  OrvoConnector loader{*this};
};

}  // namespace solvane
