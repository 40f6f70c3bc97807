#pragma once

#include "art/Effects.h"

namespace solvane {

/// A passing effect that stamps only where nothing can be pressed. It gives way for good as soon as a control that
/// the player could press lies anywhere on its way: when it would start, and whenever the stage looks at it after,
/// so that a panel brought back or a dialog closed beneath it ends it on that very frame.
class Celebration : public art::PassingEffect {
 public:
  using PassingEffect::PassingEffect;

  /// Whether nothing that can be pressed lies on its way now. Asked before each start, it forgets an earlier giving
  /// way.
  bool mayStart();
  /// Since it last started.
  bool hasGivenWay() const { return gaveWay_; }

 private:
  bool isHeldBack() const override;
  bool liesOverAControl() const;

  // The way is looked at whenever the stage asks whether the celebration shows, which is a question that must not
  // ask itself again while the controls beneath are looked for.
  mutable bool gaveWay_ = false;
  mutable bool looking_ = false;
};

}  // namespace solvane
