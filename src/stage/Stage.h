#pragma once

#include <cstdint>
#include <vector>

#include "stage/Clip.h"
#include "stage/Device.h"
#include "stage/Scene.h"

namespace solvane {

class EntryField;

inline constexpr int kFramesPerSecond = 18;

/// The top of the scene. The host feeds it frame events and the pointer, and paints its `scene`.
class Stage : public Clip {
 public:
  explicit Stage(Device device);

  const Device& device() const { return device_; }

  /// One frame event: due timers, then the step of each playing clip, then the frame listeners.
  void tick();
  /// A one-shot timer on the device's clock.
  void after(int milliseconds, Action action);

  void press(Point point);
  void drag(Point point);
  void release(Point point);
  void wheel(Point point, double distance);
  /// The clip whose art is topmost at the point, then its ancestors; empty off the stage.
  std::vector<Clip*> pathAt(Point point);

  /// The field being typed in. It loses the focus to a press elsewhere, or when it is hidden or covered.
  EntryField* focus();
  void setFocus(EntryField* field) { focus_ = field; }
  void focusNextEntry(bool backward);

  Scene scene() const;

 private:
  struct Timer {
    std::int64_t due;
    Action action;
  };

  void runDueTimers();
  static void scroll(const std::vector<Clip*>& path, double distance);
  bool isReachable(Clip& clip);
  void addLayers(const Clip& clip, const Transform& outer, double opacity, Scene& scene) const;

  Device device_;
  std::vector<Timer> timers_;
  std::vector<Clip*> held_;
  Point pressPoint_;
  Point dragPoint_;
  bool scrolled_ = false;
  EntryField* focus_ = nullptr;
};

}  // namespace solvane
