/*
 * Reads a reply row into an entry and shows it in full, keeping its id and title so that the works
 * button can hand them to the list.
 */
#include "events/designate/DesignateDetailMc.h"

#include "browse/list/WorklistMc.h"
#include "events/designate/ThemeList.h"
#include "shell/Solvane.h"

namespace solvane {

DesignateEntry DesignateEntry::read(const FormVars& row) {
  return {.id = row.has("id") ? std::optional(row.text("id")) : std::nullopt,
          .title = row.text("title"),
          .description = row.text("description"),
          .date = row.get("date"),
          .code = row.get("code")};
}

void DesignateDetailMc::display(const DesignateEntry& entry) {
  showScreen();
  id = entry.id.value_or("");
  title = entry.title;
  titleTxt.setText(entry.title);
  dateTxt.setText(entry.date);
  descriptionTxt.setText(entry.description);
  designate_code_mc.tell(entry.code);
}

void DesignateDetailMc::onWorkList() {
  // Reset before the list is told, since that call ends by displaying the work list; a page left
  // from another entry would carry over.
  root().worklist_mc.page = 1;
  root().worklist_mc.maxpage = 0;
  list_.onWorkList(id, title);
}

void DesignateDetailMc::onBtnClose() {
  list_.tellTitle("指定創作　一覧");
  unDisplay();
}

}  // namespace solvane
