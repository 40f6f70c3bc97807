#pragma once

#include "art/Button.h"
#include "stage/Device.h"

namespace solvane {

/// A row of the settings panel. Its frame is the setting's code, and a press steps to the next one.
class SettingButton : public art::Button {
 protected:
  struct Setting {
    std::string title;
    std::vector<std::string> values;  ///< of code 1, code 2 and so on
    int& mirror;
    void (*write)(Store&, int code);
  };

  SettingButton(Seat seat, const Setting& setting);

  /// The arrow that says that a press changes the value.
  Clip& addDecoration();
};

struct BtnDesignMc : SettingButton {
  explicit BtnDesignMc(Seat seat);
  Clip& btn_config_design_mc = addDecoration();
};

struct BtnConfigLightMc : SettingButton {
  explicit BtnConfigLightMc(Seat seat);
  Clip& hint_mc;
};

struct BtnSetTitleDisplayMc : SettingButton {
  explicit BtnSetTitleDisplayMc(Seat seat);
  Clip& btn_config_design_mc = addDecoration();
};

struct BtnSetTopBackMc : SettingButton {
  explicit BtnSetTopBackMc(Seat seat);
  Clip& btn_config_design_mc = addDecoration();
};

struct BtnSetDoubleTouchMc : SettingButton {
  explicit BtnSetDoubleTouchMc(Seat seat);
  Clip& btn_config_design_mc = addDecoration();
};

}  // namespace solvane
