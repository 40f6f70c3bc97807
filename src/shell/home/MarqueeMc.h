#pragma once

#include "stage/TextField.h"

namespace solvane {

/// The news line, which runs to the left for as long as the app does.
class MarqueeMc : public Clip {
 public:
  /// Its place, a little below the top of its bar; the text is drawn over the whole bar.
  static constexpr Rect kHome{0, 700.15, 480, 24.85};
  /// Put before the server's own words.
  static constexpr std::string_view kServerTrouble = "サーバーを起動できません（起動を試し続けています）：";

  explicit MarqueeMc(Seat seat);

  TextField& marqueeTxt;
  /// While the app's own server cannot start, the news gives way to why, in the server's words. The line holds words
  /// of any length and no control, and the home screen has no other such place that lasts.
  TextField& troubleTxt;

 private:
  void step();
  const TextField& shown() const { return troubleTxt.visible ? troubleTxt : marqueeTxt; }

  std::string trouble_;
};

}  // namespace solvane
