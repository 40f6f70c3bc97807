#pragma once

#include "shell/common/Screen.h"

namespace solvane {

// OUTLINE: what other screens call. Not built yet.
class ShogibanMc : public AppClip {
 public:
  using AppClip::AppClip;

  std::string title;
  int lightCount = 0;
  int unitId = 0;
  bool festivalSecondFlg = false;
  bool loadingFlg = false;
  void format() {}
  void displayWork(int) {}
  void displayFestivalWork(int) {}
  void unDisplayWork() {}
  void connectError() {}
  void sendFestivalAnswerInfo() {}
  void retryForFestivalAnswer() {}
  void onFestivalWorkNext() {}
};

}  // namespace solvane
