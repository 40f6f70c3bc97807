#pragma once

#include "events/designate/ThemeList.h"

namespace solvane {

/// The themes set for composing works.
class DesignateListMc : public ThemeList {
 public:
  explicit DesignateListMc(Seat seat);

  Pages designate_list;

 private:
  Pages& pagesOf(const FormVars&) override { return designate_list; }
};

}  // namespace solvane
