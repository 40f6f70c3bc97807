#pragma once

#include "events/designate/ThemeList.h"

namespace solvane {

/// The prizes given to works of those themes.
class PrizeListMc : public ThemeList {
 public:
  explicit PrizeListMc(Seat seat);

  Pages prize_list;

 private:
  Pages& pagesOf(const FormVars&) override { return prize_list; }
};

}  // namespace solvane
