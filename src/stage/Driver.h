#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Clocks.h"
#include "stage/Stage.h"

namespace solvane {

class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Uses the app as a player would, for tests and scripts; throws a DriveError where a player could not.
///
/// A path is names joined by dots, such as "worklist_mc.unit1.titleTxt". Each names a descendant of the one before
/// by instance or class name: one on stage before a hidden one, and then the nearest.
class Driver {
 public:
  Driver(Stage& stage, SteppedClock& clock) : stage_(stage), clock_(clock) {}

  Clip& find(std::string_view path) const;

  /// Presses and releases in the middle of the clip's art, through real hit-testing.
  void press(std::string_view path);
  /// Whether `press` would succeed.
  bool canPress(std::string_view path) const;
  void tap(Point point);
  /// Presses an entry field and replaces its text.
  void type(std::string_view path, std::string_view text);
  void frames(int count);

  int frame(std::string_view path) const { return find(path).currentFrame(); }
  std::string text(std::string_view path) const;
  /// Every text that is painted on the stage, covered or not, back to front.
  std::vector<std::string> paintedTexts() const;

 private:
  Point pointToPress(std::string_view path) const;

  Stage& stage_;
  SteppedClock& clock_;
};

/// Without its namespaces.
std::string classNameOf(const Clip& clip);

}  // namespace solvane
