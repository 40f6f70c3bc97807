/*
 * Declares the month list of the MVP event and its rows; a pressed row reports its month's label
 * to the list through onUnit().
 */
#pragma once

#include "events/mvp/MvpList.h"

namespace solvane {

class MvpPlayerListMc;

/// A row of the month list.
class MvpYmUnitMc : public Clip {
 public:
  enum Frame { Filled = 1, Empty = 2 };

  MvpYmUnitMc(Seat seat, MvpPlayerListMc& list);

  TextField& ymTxt;
  // The record shown, empty in a blank row; a press takes the label from it.
  FormVars data;
  bool displayFlg = false;

  void tell(const FormVars& record);
  void display();
  void unDisplay();
};

/// The months that have MVP players.
class MvpPlayerListMc : public MvpList {
 public:
  static constexpr int PER_PAGE = 8;

  explicit MvpPlayerListMc(Seat seat);

  Numbered<MvpYmUnitMc> units;
  // One set of pages is enough, as this list does not depend on a chosen month.
  Pages list;

  void onUnit(const std::string& label);
  void onBtnClose() override;

 private:
  Pages& pagesOf(const FormVars&) override { return list; }
  bool tellRow(int number, const FormVars& row) override;
};

}  // namespace solvane
