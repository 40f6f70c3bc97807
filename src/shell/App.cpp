/*
 * Stacks the root's layer and then the ads on one stage, and allows a quit only while the confirm
 * dialog is already showing.
 */
#include "shell/App.h"

#include "shell/Solvane.h"
#include "shell/home/GameCloseConfirmMc.h"

namespace solvane {

App::App(Device device, const Settings& settings)
    : stage_(std::move(device)),
      appLayer_(stage_.add({"", kStageRect})),
      ads_(stage_.add({"", kStageRect})),
      root_(appLayer_.add<Solvane>({"root", kStageRect}, ads_, settings)) {}

bool App::confirmQuit() {
  if (root_.game_close_confirm_mc.displayFlg) return true;
  root_.onGameClose();
  return false;
}

}  // namespace solvane
