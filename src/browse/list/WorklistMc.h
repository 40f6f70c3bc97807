#pragma once

#include "shell/common/PageCache.h"
#include "shell/common/Screen.h"

namespace solvane {

struct WorkListEntry {
  std::string title;
};

// OUTLINE: what other screens call. Not built yet.
class WorklistMc : public Screen {
 public:
  using Screen::Screen;

  int page = 1;
  int maxpage = 1;
  int condition = 0;
  int condLevel = 0;
  int condAuthorCode = 0;
  int condStatus = 0;
  std::string authorName;
  std::string condWorkid;
  int tag1 = 0, tag2 = 0, tag3 = 0, tag4 = 0;
  std::string designateId = "0";
  std::string designateTitle;
  bool levelOrderFlg = false;
  bool loadingFlg = false;
  PageCache<WorkListEntry> workData;
  void displayInit() {}
  void display() {}
  void unDisplay() {}
  void condFormat() {}
  void doAnswerFlgOn(int /*workId*/, int /*row*/) {}
  void onUpdate() {}
};

}  // namespace solvane
