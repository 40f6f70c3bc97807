#pragma once

#include "browse/tags/TagUnit2.h"
#include "create/CreationRecord.h"
#include "shell/common/Screen.h"
#include "stage/TextField.h"

namespace solvane {

class AlertAnyCheckMc;
class CheckBoxMc;
class CoinWindowMc;
class CreateMc;

/// The sheet on the creation detail. Each of its pages is a frame, `SolvaneConst::EDIT_TITLE` and so on; the creation
/// screen opens them and saves what they hold.
class CreateTitleEditMc : public Screen, public TagReceiver {
 public:
  /// The second tab of the pre-description page.
  static constexpr int kTagPage = 8;
  enum Tab { DescriptionTab = 1, TagTab = 2 };
  enum TabFrame { Chosen = 1, NotChosen = 2 };
  enum CheckButtonFrame { Offered = 1, MateChecked = 2, TooFewCoins = 3, TwinFound = 4 };

  CreateTitleEditMc(Seat seat, CreateMc& screen);

  /// The send page's check box, as 0 or 1.
  int check = 0;
  Tab setDescriptionCode = DescriptionTab;
  /// The typed pre-description, while the other tab shows.
  std::string preDescription;

  EntryField& nameTxt;
  EntryField& commentTxt;
  TextField& messageTxt;
  CheckBoxMc& checkbox_mc;
  Clip& btn_description;
  Clip& btn_tag;
  EntryField& preDescriptionTxt;
  Numbered<TagUnit2> unit;
  TextField& coinTxt;
  Clip& btn_create_tumicheck;
  Clip& btn_create_samecheck;
  AlertAnyCheckMc& alert_any_check_mc;
  CoinWindowMc& coin_window_mc;

  /// Closes the panel and takes all of the open creation out of it.
  void blank();
  void onBtnClose();
  /// Whether a page is open on which the author may have entered something.
  bool isEditing() const;

  // The send page

  void onYes();
  void onNo();

  // The paid checks

  void displayAnyCheck();
  void unDisplayAnyCheck() { hideScreen(); }
  void onBtnCreateTumecheck();
  void onBtnCreateSamecheck();
  void onGetCoinRoot();

  // The pre-description and its tags

  void displayPreDescription(std::string_view text);
  void onMoveDescription();
  void onMoveTag();
  void onUnit2(int slot, int id, const std::string& tagName, bool lock);
  bool takesTag() const override;
  void selectionTag(int slot, int id, const std::string& tagName) override;
  std::array<PreTag, kPreTagCount> chosenTags() const;

 private:
  bool canPay(int price) const;
  void selectTab(Tab tab);
  void tellTags(const std::array<PreTag, kPreTagCount>& tags);

  CreateMc& screen_;
};

}  // namespace solvane
