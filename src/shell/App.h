#pragma once

#include "art/HouseAds.h"
#include "shell/Settings.h"
#include "stage/Stage.h"

namespace solvane {

class Solvane;

/// The whole app on a device: the stage, the root object on it, and the ads above both.
class App {
 public:
  App(Device device, const Settings& settings);

  Stage& stage() { return stage_; }
  Solvane& root() { return root_; }

  /// The user closes the window. The first time this shows the quit dialog; while that shows, it gives true.
  bool confirmQuit();

 private:
  Stage stage_;
  Clip& appLayer_;
  art::HouseAds ads_;
  Solvane& root_;
};

}  // namespace solvane
