#pragma once

#include <QApplication>
#include <array>
#include <string>

#include "qt/RuntimeFolder.h"

namespace solvane {

/// The toolkit, on the display that the test runner provides.
class Display {
  bool runtimeFolder_ = provideRuntimeFolder();
  std::string name_ = "window_tests";
  std::array<char*, 2> argv_{name_.data(), nullptr};
  int argc_ = 1;
  QApplication application_{argc_, argv_.data()};
};

}  // namespace solvane
