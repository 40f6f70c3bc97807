#pragma once

#include "events/common/EventList.h"
#include "events/designate/DesignateDetailMc.h"

namespace solvane {

/// A row of the designate list or the prize list.
class DesignateUnitMc : public Clip {
 public:
  enum Frame { Filled = 1, Empty = 2 };

  DesignateUnitMc(Seat seat, ThemeList& list);

  TextField& titleTxt;
  DesignateCodeMc& designate_code_mc;
  DesignateEntry data;
  bool displayFlg = false;

  void display(const DesignateEntry& entry);
  void unDisplay();

 private:
  ThemeList& list_;
};

/// The designate list and the prize list, which differ only in what they ask for.
class ThemeList : public EventList {
 public:
  static constexpr int PER_PAGE = 8;

  TextField& subtitleTxt;
  Numbered<DesignateUnitMc> units;
  DesignateDetailMc& designate_detail_mc;

  void display();
  void displayUnit() override;
  void onUnit(const DesignateEntry& entry);
  void onWorkList(const std::string& id, const std::string& title);
  void onBtnClose() override;

  /// The title bar keeps the text but shows none at this time, so the list's own header does.
  void tellTitle(std::string_view title);

 protected:
  struct Kind {
    const char* path;
    /// Of the work list.
    int condition;
    const char* subtitle;
    const char* emptyNote;
  };

  ThemeList(Seat seat, const Kind& kind);

 private:
  bool tellRow(int number, const FormVars& row) override;

  int condition_;
};

}  // namespace solvane
