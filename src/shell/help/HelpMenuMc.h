#pragma once

#include <string_view>

#include "shell/common/HeaderMenu.h"

namespace solvane {

class CoinWindowMc;
class HelpMenuListMc;
namespace help {
class PageView;
}

/// The help: a book with one page on each frame, and a list of its topics.
class HelpMenuMc : public HeaderMenu {
 public:
  /// The pages that hold clips of their own.
  enum PageFrame { OpeningPage = 2, WorkListPage = 6, LinksPage = 38, CoinsPage = 39, OtherAppsPage = 41 };

  explicit HelpMenuMc(Seat seat);

  help::PageView& page_mc;
  Clip& btn_help_pulldown_mc;
  Clip& btn_help_back_mc;
  Clip& btn_help_next_mc;
  HelpMenuListMc& help_menu_list_mc;
  CoinWindowMc& coin_window_mc;

  int frame = OpeningPage;

  void display() override;
  /// The topic of the page shown; 0 on the opening page.
  int topic() const;

  void onHelpMenu();
  void onHelpMenuChange(std::string_view rowName);
  void onBtnBackClick();
  void onBtnNextClick();
  void onWeb();
  void onBBS();
  void onGetCoinRoot();

 private:
  void addPageClips();
  void turnTo(int page);
};

}  // namespace solvane
