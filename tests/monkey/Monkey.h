#pragma once

#include <map>

#include "harness/AppTest.h"

namespace solvane {

/// Presses what it sees, the controls that it has pressed least by preference. It can also read a solution.
class Monkey {
 public:
  Monkey(AppTest& app, Random& random) : app_(app), random_(random) {}

  /// One press, text, move or wait.
  void act();

  /// Starts each typed text, followed by the id of the open creation and a full stop.
  static constexpr std::string_view kSignature = "c#";

 private:
  void pressControl();
  bool moveSomePiece();
  bool playStoredMove();
  std::string someText();

  AppTest& app_;
  Random& random_;
  std::map<std::string, int> presses_;  ///< by path, so that they outlast a restart
};

}  // namespace solvane
