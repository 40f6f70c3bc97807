/*
 * Keeps the conditions of the search menu and hands them to the work list. Choosing a tab records
 * its code, which decides both what is shown and whether a picked tag is accepted. Each search
 * calls condFormat() on the list before it sets its own fields, as the order matters, and ends in
 * openList(). The chosen tags live in tagData, from which the slots are refilled after a change.
 */
#include "browse/search/AnswerMenuMc.h"

#include <algorithm>

#include "browse/list/WorklistMc.h"
#include "browse/tags/SettingTagWindow.h"
#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"

namespace solvane {

using namespace SolvaneConst;

void AnswerMenuMc::display() {
  HeaderMenu::display();
  setLevel(SolvaneUtil::getCondLevel(store()));
  switch (displayCode) {
    case SEARCH_CODE_WORKID: return onTabWorkidSearch();
    case SEARCH_CODE_TAG: return onTabTagSearch();
    default: return onTabLevelSearch();
  }
}

void AnswerMenuMc::onTabLevelSearch() {
  chooseTab(SEARCH_CODE_LEVEL);
  // Reads the stored level again, so steps made with the arrows that searchLevel() has not stored
  // are lost on return to this tab.
  setLevel(SolvaneUtil::getCondLevel(store()));
}

void AnswerMenuMc::onTabWorkidSearch() {
  chooseTab(SEARCH_CODE_WORKID);
  condWorkidTxt.setText(condWorkid);
}

void AnswerMenuMc::onTabTagSearch() {
  chooseTab(SEARCH_CODE_TAG);
  tellSlots();
}

void AnswerMenuMc::tellSlots() {
  for (TagUnit2& unit : units) unit.tellFrom(tagData);
}

void AnswerMenuMc::chooseTab(int code) {
  displayCode = code;
  show(code);
  tab_level_search_mc.show(code == SEARCH_CODE_LEVEL ? Chosen : NotChosen);
  tab_workid_search_mc.show(code == SEARCH_CODE_WORKID ? Chosen : NotChosen);
  tab_tag_search_mc.show(code == SEARCH_CODE_TAG ? Chosen : NotChosen);
}

// The user's own level is the ceiling: at user level 12, a step up from 12 gives min(13, 12) = 12,
// and a stored 20 would come down to 12.
void AnswerMenuMc::onCondLvup() { setLevel(std::min(condLevel + 1, root().userLevel().clamped(1, kHighestLevel))); }

// Needs no check of its own, as setLevel() turns 1 - 1 = 0 back into 1.
void AnswerMenuMc::onCondLvdown() { setLevel(condLevel - 1); }

void AnswerMenuMc::setLevel(int level) {
  condLevel = std::clamp(level, 1, kHighestLevel);
  condLevelTxt.setText(condLevel);
}

void AnswerMenuMc::onBtnSearch() { searchLevel(WORKLIST_COND_SEARCH); }

void AnswerMenuMc::onBtnAllSearch() { searchLevel(WORKLIST_COND_ALLLEVEL); }

void AnswerMenuMc::searchLevel(int condition) {
  SolvaneUtil::setCondLevel(store(), condLevel);
  WorklistMc& list = root().worklist_mc;
  list.condFormat();
  list.condLevel = condLevel;
  openList(condition, true);
}

void AnswerMenuMc::onBtnSearchSort() {
  WorklistMc& list = root().worklist_mc;
  list.condFormat();
  list.condStatus = SEARCH_STATUS;
  // Keeps the order that the list already has, where the level and number searches ask for true
  // and the tag search for false.
  openList(WORKLIST_COND_SEARCH, list.levelOrderFlg);
}

void AnswerMenuMc::onBtnWorkidSearch() {
  // An entry without a digit from 0 to 9, the empty field included, starts no search.
  if (condWorkidTxt.text().find_first_of("0123456789") == std::string::npos) return;
  WorklistMc& list = root().worklist_mc;
  list.condFormat();
  // Kept in the menu as well, so that coming back to the tab puts the number into the field again.
  list.condWorkid = condWorkid = condWorkidTxt.text();
  openList(WORKLIST_COND_WORKID, true);
}

void AnswerMenuMc::onBtnTagSearch() {
  // Id 0 marks an empty slot; with all of them empty there is nothing to search for.
  if (std::ranges::all_of(units, [](const TagUnit2& unit) { return unit.id == 0; })) return;
  WorklistMc& list = root().worklist_mc;
  list.condFormat();
  list.tag1 = units[1].id;
  list.tag2 = units[2].id;
  list.tag3 = units[3].id;
  list.tag4 = units[4].id;
  openList(WORKLIST_COND_TAG, false);
}

void AnswerMenuMc::openList(int condition, bool levelOrder) {
  WorklistMc& list = root().worklist_mc;
  list.condition = condition;
  root().unDisplayWindow();
  list.levelOrderFlg = levelOrder;
  // Comes last, so that the list starts with its condition and order already set.
  list.displayInit();
}

void AnswerMenuMc::onUnit2(int slot, int, const std::string& tagName, bool) {
  root().setting_tag_window.displayFromSearch(*this, slot, !tagName.empty());
}

// The tag picker asks this before it hands over a tag, so a tag is refused once the menu has
// closed or moved to another tab.
bool AnswerMenuMc::takesTag() const { return displayFlg && displayCode == SEARCH_CODE_TAG; }

void AnswerMenuMc::selectionTag(int slot, int id, const std::string& tagName) {
  tagData.setRow(slot, {{"tag_id", id}, {"tag_name", tagName}});
  tellSlots();
}

void AnswerMenuMc::onClearSearch() {
  if (displayCode != SEARCH_CODE_TAG) return;
  for (int slot = 1; slot <= kTagSlots; ++slot) selectionTag(slot, 0, "");
}

}  // namespace solvane
