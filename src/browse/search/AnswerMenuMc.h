#pragma once

#include "browse/tags/TagUnit2.h"
#include "shell/common/HeaderMenu.h"

namespace solvane {

/// The search menu: narrows the work list by level, by work number or by tags. Each tab shows on the frame of its
/// search code.
class AnswerMenuMc : public HeaderMenu, public TagReceiver {
 public:
  static constexpr int kTagSlots = 4;
  static constexpr int kHighestLevel = 30;
  enum TabFrame { NotChosen = 1, Chosen = 2 };

  explicit AnswerMenuMc(Seat seat);

  Clip& tab_level_search_mc;
  Clip& tab_workid_search_mc;
  Clip& tab_tag_search_mc;
  TextField& condLevelTxt;
  EntryField& condWorkidTxt;
  Numbered<TagUnit2> units;

  /// The search code of the tab last chosen; at first, none.
  int displayCode = 1;
  int condLevel = 1;
  std::string condWorkid = "0";
  /// The chosen tags, as "tag_id" and "tag_name" with the slot's number.
  FormVars tagData;

  void display() override;
  void onTabLevelSearch();
  void onTabWorkidSearch();
  void onTabTagSearch();
  /// Each tab has a single way to search, so its radio button has no choice to change.
  void onRadio(const std::string&) {}

  void onCondLvup();
  void onCondLvdown();
  void onBtnSearch();
  void onBtnAllSearch();
  void onBtnSearchSort();
  void onBtnWorkidSearch();
  void onBtnTagSearch();

  void onUnit2(int slot, int id, const std::string& tagName, bool locked);
  bool takesTag() const override;
  void selectionTag(int slot, int id, const std::string& tagName) override;
  void onClearSearch();

 private:
  void chooseTab(int code);
  void tellSlots();
  void setLevel(int level);
  void searchLevel(int condition);
  /// Opens the work list, once the fields that the condition reads are set.
  void openList(int condition, bool levelOrder);
};

}  // namespace solvane
