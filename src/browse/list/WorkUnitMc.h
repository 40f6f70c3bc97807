#pragma once

#include "art/Button.h"
#include "shell/OrvoConnector.h"
#include "shell/common/Screen.h"
#include "stage/TextField.h"

namespace solvane {

class WorkUnitMc;

/// A row of the work list, as the server sent it.
struct WorkListEntry {
  std::string id;
  std::string title;
  std::string level;
  std::string author;
  std::string ansflg;
};

/// Says whether the row's work is solved, and leads to its detail.
struct AnswerFlgMc : art::Button {
  enum Frame { Unanswered = 1, Answered = 2 };

  AnswerFlgMc(Seat seat, WorkUnitMc& row);
};

struct DeleteFlgMc : art::Button {
  DeleteFlgMc(Seat seat, WorkUnitMc& row);

  void display() { show(Screen::Shown); }
  void unDisplay() { show(Screen::Hidden); }
};

/// Lies over its row and asks whether the bookmark is to go.
class BtnDeleteYesNoMc : public Popup {
 public:
  BtnDeleteYesNoMc(Seat seat, WorkUnitMc& row);

  Clip& btn_delete_no_mc;
  Clip& btn_delete_yes_mc;
  bool loadingFlg = false;

  void onBtnYesClick();
  void onBtnNoClick() { unDisplay(); }
  void deleteBookmark(int workId);

 private:
  void onCompleteDeleteBookmark();

  WorkUnitMc& row_;
  OrvoConnector loader{*this};
};

/// A press on one of a row's controls reaches the row as well, afterwards. `displayFlg` and `deleteFlg` are how the
/// controls keep it from opening the work.
class WorkUnitMc : public AppClip {
 public:
  enum Frame { Open = 1, Locked = 3, Empty = 4 };

  explicit WorkUnitMc(Seat seat);

  TextField& workidTxt;
  TextField& titleTxt;
  TextField& authorTxt;
  TextField& lvTxt;
  AnswerFlgMc& ansflg_mc;
  DeleteFlgMc& delete_flg_mc;
  BtnDeleteYesNoMc& btn_delete_yes_no_mc;

  int workId = 0;
  const int unitId = numberInName();
  bool answerable = false;
  /// The row takes presses.
  bool displayFlg = false;
  /// The deletion of its bookmark is being confirmed.
  bool deleteFlg = false;

  void tell(const WorkListEntry& entry);
  void blank();
  void tellAnswerable(const Number& userLevel, const Number& workLevel, std::string_view ansflg);
  void doAnswerFlg(std::string_view ansflg);

  void onBtnClick();
  void onAnswerFlgClick();
  void onBtnDeleteUnit();

 private:
  bool isBookmark() const;
  /// Fits the texts to the row's frame and to the controls that it shows.
  void dress();
};

}  // namespace solvane
