/*
 * Runs a list of themes or prizes: rows are filled from the cache, a press opens the detail, and
 * the detail's works button leads to the shared work list. Closing returns to the event menu.
 */
#include "events/designate/ThemeList.h"

#include "browse/list/WorklistMc.h"
#include "events/menu/EventPageMc.h"
#include "shell/Solvane.h"
#include "shell/title/TitleBarMc.h"

namespace solvane {

void DesignateUnitMc::display(const DesignateEntry& entry) {
  displayFlg = true;
  show(Filled);
  data = entry;
  titleTxt.setText(entry.title);
  designate_code_mc.tell(entry.code);
}

void DesignateUnitMc::unDisplay() {
  // tellRow clears a row before filling it, so drawing rows also writes this title to the bar and
  // the heading.
  list_.tellTitle("指定創作　作品一覧");
  displayFlg = false;
  show(Empty);
}

void ThemeList::display() {
  showScreen();
  designate_detail_mc.unDisplay();
  displayPage();
}

void ThemeList::displayUnit() {
  EventList::displayUnit();
  root().displayAd();
}

void ThemeList::onUnit(const DesignateEntry& entry) {
  if (entry.id) designate_detail_mc.display(entry);
}

void ThemeList::onWorkList(const std::string& id, const std::string& title) {
  unDisplay();
  WorklistMc& works = root().worklist_mc;
  // All of this is set before display, so the work list opens on this entry. Its page numbers are
  // not reset here; DesignateDetailMc::onWorkList does that beforehand.
  works.workData.clear();
  works.designateId = id;
  works.designateTitle = title;
  works.condition = condition_;
  works.display();
}

void ThemeList::onBtnClose() {
  unDisplay();
  // The works of an entry may still lie beneath, and a late page of them would take over the menu's title bar.
  root().worklist_mc.unDisplay();
  root().event_page_mc.display();
}

void ThemeList::tellTitle(std::string_view title) {
  root().title_bar_mc.titleTxt.setText(title);
  headingTxt.setText(title);
}

bool ThemeList::tellRow(int number, const FormVars& row) {
  const DesignateEntry entry = DesignateEntry::read(row);
  units[number].unDisplay();
  if (entry.id) units[number].display(entry);
  return entry.id.has_value();
}

}  // namespace solvane
