#pragma once

#include "shell/OrvoConnector.h"
#include "shell/common/Screen.h"
#include "stage/TextField.h"

namespace solvane {

/// Where the author of a work rewrites its description.
class DescriptionEditMc : public Screen {
 public:
  explicit DescriptionEditMc(Seat seat);

  EntryField& descriptionTxt;
  Clip& effect_save_mc;
  Clip& effect_unsave_mc;

  int workId = 0;
  std::string oldDescription;
  bool loadingFlg = false;

  void display(const std::string& description, int work);
  void unDisplay() { hideScreen(); }
  void onBtnCreateSave();
  void saveDescription();
  /// For the work and the text that were sent.
  void tellSaveDescription(int work, const std::string& description, const FormVars& reply);

 private:
  void announce(bool saved);

  OrvoConnector loader{*this};
};

}  // namespace solvane
