#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace solvane {

/// Takes the engine's diagnostic lines for as long as it lives. Without one, no line is even put together.
/// Open it only while no other thread uses the engine.
class DiagnosticLog {
 public:
  using Sink = std::function<void(std::string_view line)>;

  explicit DiagnosticLog(Sink sink) : sink_(std::move(sink)), outer_(std::exchange(current_, this)) {}
  ~DiagnosticLog() { current_ = outer_; }
  DiagnosticLog(const DiagnosticLog&) = delete;
  DiagnosticLog& operator=(const DiagnosticLog&) = delete;

  static bool isOn() { return current_ != nullptr; }
  static void write(std::string_view line) {
    if (isOn()) current_->sink_(line);
  }

 private:
  static inline const DiagnosticLog* current_ = nullptr;

  Sink sink_;
  const DiagnosticLog* outer_;
};

}  // namespace solvane
