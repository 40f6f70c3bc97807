#pragma once

#include "shell/common/Screen.h"
#include "stage/TextField.h"

namespace solvane {

/// With the light assist, offers to take a wrong move back instead of starting over.
class UnCorrectLightMc : public Popup {
 public:
  static constexpr int kExplained = 3;

  explicit UnCorrectLightMc(Seat seat);

  TextField& descriptionTxt;

  void display() override;
  void displayDescription(std::string_view explanation);
  void onPre();
  void onStart();
};

}  // namespace solvane
