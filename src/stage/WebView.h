#pragma once

#include "stage/Clip.h"
#include "stage/Loader.h"

namespace solvane {

/// Shows a simple page: HTML and links, without scripts or anything that the page would load itself.
class WebView : public Clip {
 public:
  explicit WebView(Seat seat);

  void attach(Rect viewport);
  void detach() { visible = false; }
  /// While `covered` holds, an attached view is neither drawn nor pressed, as if it were detached.
  void holdBackWhile(std::function<bool()> covered) { covered_ = std::move(covered); }

  /// A page that fails to load leaves the view as it was.
  void load(const std::string& url);
  const std::string& location() const { return location_; }

  void onLoaded(Action listener) { loaded_ = std::move(listener); }
  /// Hears of the next link that is followed, and of that one only. Returning false cancels the change.
  void onNextLocationChange(std::function<bool(const std::string& url)> listener) { changing_ = std::move(listener); }

 protected:
  bool isHeldBack() const override { return covered_ && covered_(); }

 private:
  void followLinkAt(Point point);
  double pageHeight() const;

  Loader loader_;
  std::string location_;
  std::string html_;
  double offset_ = 0;
  Point pressPoint_;
  Action loaded_;
  std::function<bool(const std::string&)> changing_;
  std::function<bool()> covered_;
};

}  // namespace solvane
