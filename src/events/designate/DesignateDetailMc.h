#pragma once

#include <optional>
#include <string>

#include "shell/common/Screen.h"
#include "stage/TextField.h"
#include "util/FormVars.h"

namespace solvane {

class ThemeList;

/// A theme or a prize. Without an id it stands for an empty slot.
struct DesignateEntry {
  std::optional<std::string> id;
  std::string title;
  std::string description;
  std::string date;
  std::string code;

  static DesignateEntry read(const FormVars& row);
};

/// The badge that says what kind of entry it is.
struct DesignateCodeMc : Clip {
  enum Frame { Open = 1, Prize = 2, Blank = kMostFrames };

  explicit DesignateCodeMc(Seat seat);

  /// The code is the frame. One that has no picture shows nothing.
  void tell(std::string_view code) { show(Number(code).within(1, Blank).value_or(Blank)); }
};

/// An entry in full, with the way to its works.
class DesignateDetailMc : public Screen {
 public:
  DesignateDetailMc(Seat seat, ThemeList& list);

  TextField& titleTxt;
  TextField& dateTxt;
  TextField& descriptionTxt;
  DesignateCodeMc& designate_code_mc;
  std::string id;
  std::string title;

  void display(const DesignateEntry& entry);
  void unDisplay() { hideScreen(); }
  void onWorkList();
  void onBtnClose();

 private:
  ThemeList& list_;
};

}  // namespace solvane
