#include "shell/help/HelpMenuMc.h"

#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"
#include "shell/coins/CoinWindowMc.h"
#include "shell/help/HelpMenuListMc.h"
#include "shell/help/PageView.h"
#include "shell/help/pages/Contents.h"

namespace solvane {

using art::Button;
using SolvaneConst::PAGE_CNT_HELP;

void HelpMenuMc::display() {
  HeaderMenu::display();
  turnTo(OpeningPage);
}

int HelpMenuMc::topic() const {
  int number = kHelpTopics;
  while (number > 0 && SolvaneUtil::getFrameByHelpMenu(number) > frame) --number;
  return number;
}

void HelpMenuMc::turnTo(int page) {
  frame = page;
  show(frame);
  page_mc.open(help::helpPages().at(frame - OpeningPage), frame);
  btn_help_back_mc.show(frame > OpeningPage ? Button::Enabled : Button::Disabled);
  btn_help_next_mc.show(frame < PAGE_CNT_HELP ? Button::Enabled : Button::Disabled);
}

void HelpMenuMc::onHelpMenu() { help_menu_list_mc.displayChange(); }

void HelpMenuMc::onHelpMenuChange(std::string_view rowName) {
  const auto firstPage = SolvaneUtil::getFrameByHelpMenu(Number(rowName.substr(1, 2)).intOr(0));
  help_menu_list_mc.unDisplay();
  if (firstPage) turnTo(*firstPage);
  root().displayAd();
}

void HelpMenuMc::onBtnBackClick() {
  if (frame > OpeningPage) turnTo(frame - 1);
}

void HelpMenuMc::onBtnNextClick() {
  if (frame < PAGE_CNT_HELP) turnTo(frame + 1);
}

void HelpMenuMc::onWeb() {
  root().openServerPage(SolvaneConst::URL_WEB + ("?user_id=" + std::to_string(root().userId)));
}

void HelpMenuMc::onBBS() { root().openPage(root().settings.URL_BBS); }

void HelpMenuMc::onGetCoinRoot() { coin_window_mc.display(); }

}  // namespace solvane
