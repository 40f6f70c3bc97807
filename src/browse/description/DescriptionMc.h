#pragma once

#include "browse/description/DescriptionTabs.h"
#include "browse/description/Descriptions.h"
#include "shell/OrvoConnector.h"
#include "shell/common/Screen.h"

namespace solvane {

class DescriptionEditMc;

/// What the author and the administrator say about the work in the detail. Its values come from the detail, and what
/// changes here is written back there.
class DescriptionMc : public Screen, public Descriptions {
 public:
  explicit DescriptionMc(Seat seat);

  DescriptionTab& tab_description_author_mc;
  DescriptionTab& tab_description_admin_mc;
  TextField& descriptionTxt;
  TextField& emptyTxt;
  DescriptionMarkTab& tab_description_good_mc;
  DescriptionMarkTab& tab_description_request_mc;
  DescriptionTab& tab_description_edit_mc;
  DescriptionEditMc& description_edit_mc;
  Clip& effect_good_mc;
  Clip& effect_request_mc;
  Clip& effect_error_mc;

  int workId = 0;
  bool loadingFlg = false;

  void display(const Descriptions& descriptions, int work);
  void unDisplay() { hideScreen(); }
  void onBack() { unDisplay(); }

  void onTabDescriptionAuthor() { showTab(true); }
  void onTabDescriptionAdmin() { showTab(false); }
  void onGood() { good(); }
  void onRequest() { request(); }
  void onEdit();

  void good();
  void request();
  void tellGood(int work);
  void tellRequest(int work);
  /// The server has saved the author's description of that work.
  void adoptDescription(int work, const std::string& description);

 private:
  bool shows(int work) const { return displayFlg && workId == work; }
  void showTab(bool authors);
  void tellMarks(bool onAuthorTab);
  /// Calls `given` with the work if the server takes the mark.
  void postMark(const std::string& path, void (DescriptionMc::*given)(int));
  void celebrate(Clip& effect);
  /// Plays one notice in place of any that is still showing.
  void announce(Clip& effect);

  OrvoConnector loader{*this};
};

}  // namespace solvane
