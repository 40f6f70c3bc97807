#pragma once

#include "shell/common/PageCache.h"
#include "shell/common/Screen.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class FestivalPageMc : public Screen {
 public:
  using Screen::Screen;

  int page = 1;
  bool loadingFlg = false;
  PageCache<FormVars> festivalData;
  void display() {}
  void displayFestivalList(int) {}
  void nextPage() {}
  void backPage() {}
  void unDisplay() {}
};

}  // namespace solvane
