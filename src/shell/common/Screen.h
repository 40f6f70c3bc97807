#pragma once

#include "stage/Clip.h"
#include "stage/Device.h"

namespace solvane {

class Solvane;

/// The root object that the clip belongs to. While the root is being built, its later fields must not be used yet.
Solvane& rootOf(Clip& clip);

/// A clip that can reach the rest of the app.
class AppClip : public Clip {
 public:
  explicit AppClip(Seat seat, Painter painter = {});

  Solvane& root() const { return root_; }
  const Device& device() const;
  Store& store() const { return device().store; }

 private:
  Solvane& root_;
};

/// A screen or panel that is hidden on frame 1 and shown on frame 2. Showing one ends the celebrations, which would
/// lie over it.
class Screen : public AppClip {
 public:
  enum Frame { Hidden = 1, Shown = 2 };

  using AppClip::AppClip;

  bool displayFlg = false;

 protected:
  void showScreen(int frame = Shown);
  void hideScreen();
};

/// A screen that opens over another and needs nothing to open.
class Popup : public Screen {
 public:
  using Screen::Screen;

  virtual void display();
  virtual void unDisplay() { hideScreen(); }
  void displayChange() { displayFlg ? unDisplay() : display(); }
  void onBtnClose() { unDisplay(); }
};

}  // namespace solvane
