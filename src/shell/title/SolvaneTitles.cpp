/*
 * Switches the top of the screen between the ordinary title bar and the one for a work on the
 * board. The displayTitle variants differ just in the frame they pass to showTitle(), and that
 * frame decides which buttons the bar holds. Both ways end in placeWorkTitleBar(), which keeps one
 * logo and one quit button in view.
 */
#include "shell/Solvane.h"
#include "shell/title/TitleBarMc.h"
#include "shell/title/WorkTitleBarMc.h"

namespace solvane {
namespace {

constexpr double kAwayX = -1000;

}  // namespace

void Solvane::displayTitle(std::string_view text) { showTitle(TitleBarMc::Plain, text); }
void Solvane::displayTitle2(std::string_view text) { showTitle(TitleBarMc::AuthorWorks, text); }
void Solvane::displayTitle3(std::string_view text) { showTitle(TitleBarMc::DesignateWorks, text); }
void Solvane::displayTitle4(std::string_view text) { showTitle(TitleBarMc::PrizeWorks, text); }
void Solvane::displayTitle5(std::string_view text) { showTitle(TitleBarMc::LevelOrder, text); }
void Solvane::displayTitleCreate(std::string_view text) { showTitle(TitleBarMc::Creation, text); }

void Solvane::showTitle(int frame, std::string_view text) {
  title_bar_mc.show(frame);
  unDisplayWorkTitle();
  title_bar_mc.titleTxt.setText(text);
}

void Solvane::displayWorkTitle(std::string_view title, int level, int workId) {
  displayWorkTitleBack();
  // Any code but 1 hides title and level: the title goes blank and the level reads "?", but the
  // number is still shown.
  const bool told = configTitleDisplayCode == 1;
  work_title_bar_mc.titleTxt.setText(told ? title : "");
  work_title_bar_mc.lvTxt.setText(told ? std::to_string(level) : "?");
  work_title_bar_mc.workIdTxt.setText(workId);
}

// Brings the work's bar back without touching its texts, so it still shows what displayWorkTitle()
// set last.
void Solvane::displayWorkTitleBack() {
  placeWorkTitleBar(true);
  title_bar_mc.show(TitleBarMc::Untitled);
}

void Solvane::unDisplayWorkTitle() { placeWorkTitleBar(false); }

void Solvane::placeWorkTitleBar(bool inPlace) {
  work_title_bar_mc.x = inPlace ? 0 : kAwayX;
  // The bar's own logo and quit button stand exactly where these do.
  logo_mc.visible = game_close_mc.visible = !inPlace;
}

}  // namespace solvane
