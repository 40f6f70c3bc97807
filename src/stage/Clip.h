#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "stage/Geometry.h"

namespace solvane {

class Clip;
class Picture;
class Stage;

inline constexpr int kMostFrames = 200;

/// The frames of its parent on which a child shows; all of them unless said otherwise.
class Frames {
 public:
  Frames() = default;
  Frames(std::initializer_list<int> frames) : frames_(frames) {}
  static Frames range(int first, int last);
  static Frames from(int first);
  bool contains(int frame) const;

 private:
  std::vector<int> frames_;
  int first_ = 1;
  int last_ = kMostFrames;
};

/// A child's place in its parent: `{"titleTxt", {16, 8, 300, 24}, {Shown}}`.
struct Spot {
  std::string name;
  Rect box;
  Frames frames;
};

/// The first argument of every clip's constructor; `Clip::add` makes it.
struct Seat {
  Clip& parent;
  const Spot& spot;
};

/// Children named "unit1", "unit2" and so on, indexed by that number.
template <class T>
class Numbered {
 public:
  T& operator[](int number) const { return clips_.at(number - 1); }
  int size() const { return static_cast<int>(clips_.size()); }
  auto begin() const { return clips_.begin(); }
  auto end() const { return clips_.end(); }
  void append(T& clip) { clips_.push_back(clip); }

 private:
  std::vector<std::reference_wrapper<T>> clips_;
};

/// Draws a clip's own art for one frame. `box` is the clip's size, at its origin.
using Painter = std::function<void(Picture& picture, Rect box, int frame)>;
using Action = std::function<void()>;

/// A node of the scene: art and children that change with a frame number. Children live as long as the app, lie
/// above their parent's art in the order they were added, and keep their state while hidden.
class Clip {
 public:
  explicit Clip(Seat seat, Painter painter = {});
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  virtual ~Clip();

  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;  ///< degrees clockwise about the origin
  double alpha = 1;
  bool visible = true;
  bool passive = false;  ///< presses go through this clip and its children
  bool dimsWhileHeld = false;

  template <class T = Clip, class... Args>
  T& add(const Spot& spot, Args&&... args) {
    auto child = std::unique_ptr<Clip>(new T(Seat{*this, spot}, std::forward<Args>(args)...));
    return static_cast<T&>(adopt(std::move(child)));
  }
  /// `count` children named `first.name` + number, each one `step` further than the one before.
  template <class T = Clip, class... Args>
  Numbered<T> addNumbered(int count, const Spot& first, Point step, Args&&... args) {
    Numbered<T> clips;
    for (int i = 0; i < count; ++i) {
      const Spot spot{first.name + std::to_string(i + 1), first.box.moved(step.x * i, step.y * i), first.frames};
      clips.append(add<T>(spot, args...));
    }
    return clips;
  }

  const std::string& name() const { return name_; }
  /// The digits that end the name: 7 for "unit7".
  int numberInName() const;
  Clip* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }
  Stage& stage() const { return stage_; }

  int currentFrame() const { return frame_; }
  bool isPlaying() const { return playing_; }
  /// Goes to the frame and stops there. A frame that the clip does not have is ignored.
  void show(int frame);
  /// Goes to the frame and steps on from it; after the last frame the clip comes to rest on frame 1.
  void play(int frame);
  void stop() { playing_ = false; }
  void setLastFrame(int frame) { lastFrame_ = frame; }

  /// The painter runs again when the frame changes, or after `redraw`.
  void setArt(Painter painter);
  void redraw() { picture_.reset(); }
  /// Null for a clip without art of its own.
  const std::shared_ptr<const Picture>& picture() const;

  // A clip has one listener of each kind: setting one replaces it, and nullptr removes it, also from inside it.

  /// A press on this clip's art or on a descendant's, after the descendant has had it.
  void onPress(Action listener);
  /// The same, with the point in this clip's own coordinates.
  void onPressAt(std::function<void(Point)> listener) { press_ = std::move(listener); }
  /// Press and release, both on this clip.
  void onClick(Action listener) { click_ = std::move(listener); }
  /// A drag or a turn of the wheel, as the distance that content should move up.
  void onScroll(std::function<void(double)> listener) { scroll_ = std::move(listener); }
  /// Each of the 18 frame events a second, shown or not.
  void onEveryFrame(Action listener) { everyFrame_ = std::move(listener); }
  /// This clip's frame script: runs whenever it enters a frame.
  void onEnter(std::function<void(int frame)> script) { script_ = std::move(script); }
  /// An ancestor's change of frame has brought this clip into view.
  void onAppear(Action listener) { appear_ = std::move(listener); }
  bool listensToPresses() const { return press_ || click_; }

  void moveTo(Point point);
  Rect box() const { return {0, 0, width_, height_}; }
  void resize(double width, double height);
  Transform toParent() const { return Transform::of({x, y}, rotation, scaleX, scaleY); }
  Transform toStage() const;
  /// Visible, not held back, and on its parent's current frame.
  bool isShownInParent() const;
  /// The same all the way up, and not moved off the stage.
  bool isOnStage() const;
  /// Around all that it and its shown descendants draw, in stage coordinates.
  Rect drawnBounds() const;

 protected:
  explicit Clip(Stage& stage);

  /// A clip may keep out of view and out of reach for a while, whatever `visible` says.
  virtual bool isHeldBack() const { return false; }

 private:
  friend class Stage;

  Clip& adopt(std::unique_ptr<Clip> child);
  void enter(int frame, bool playing);
  void step();
  void announceAppearance();

  Stage& stage_;
  Clip* parent_ = nullptr;
  std::string name_;
  Frames framesOfParent_;
  double width_ = 0;
  double height_ = 0;
  int frame_ = 1;
  int lastFrame_ = kMostFrames;
  bool playing_ = false;
  Painter painter_;
  mutable std::shared_ptr<const Picture> picture_;
  std::function<void(Point)> press_;
  Action click_;
  std::function<void(double)> scroll_;
  Action everyFrame_;
  std::function<void(int)> script_;
  Action appear_;
  std::vector<std::unique_ptr<Clip>> children_;
};

}  // namespace solvane
