#pragma once

#include "shell/common/Screen.h"

namespace solvane {

class EstimateStrMc;
class TextField;
class WorkUnitMc;
namespace help {
class PageView;
}

/// The pages shown before the first login. It covers everything above the banner but the header's quit button.
class TutorialMc : public AppClip {
 public:
  enum Frame {
    Hidden = 1,
    FirstPage = 2,
    // The pages that show copies of other screens' parts.
    WorkRowPage = 14,
    HeaderPage = 15,
    ResultPage = 16,
    BookmarkPage = 17,
  };

  explicit TutorialMc(Seat seat);

  help::PageView& page_mc;

  // Copies of other screens' parts, as illustration. They change nothing in the app.
  WorkUnitMc& sample_row_mc;
  TextField& workidTxt;
  TextField& titleTxt;
  TextField& authorTxt;
  TextField& lvTxt;
  Clip& ansflg_mc;
  Clip& delete_flg_mc;
  Clip& btn_delete_yes_no_mc;
  Clip& icon_answer_mc;
  TextField& workIdTxt;
  Clip& levelUpMc;
  Numbered<EstimateStrMc> star;
  TextField& commentTxt;

  Clip& focus_mc;
  Clip& btn_tutorial_next_mc;

  int frame = FirstPage;

  void addListener();
  void onBtnNextClick();
  void onSkip() { finish(); }
  void finish();
  /// Lights the stars up to this one.
  void setEstimate(int stars);

 private:
  void turnTo(int shownFrame);
};

}  // namespace solvane
