#pragma once

#include <array>

#include "events/colosseum/ColosseumDetailMc.h"

namespace solvane {

/// The colosseum's four classes, each of which opens at a level.
class ColosseumPageMc : public Screen {
 public:
  enum Class { Easy = 1, Normal, Hard, Lunatic };
  /// The levels that open them, in that order.
  static constexpr std::array kGates{5, 12, 19, 30};
  static constexpr auto kTitle = "詰将棋コロッセオ　階級一覧";

  explicit ColosseumPageMc(Seat seat);

  art::Button& btn_colosseum_easy_mc;
  art::Button& btn_colosseum_normal_mc;
  art::Button& btn_colosseum_hard_mc;
  art::Button& btn_colosseum_lunatic_mc;
  art::Button& btn_close_mc;
  ColosseumDetailMc& colosseum_detail_mc;

  void display();
  void unDisplay();
  void onColosseum(int category);
  bool isColosseumLevel(int category) const;
  void onBtnClose();
};

}  // namespace solvane
