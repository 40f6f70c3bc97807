#pragma once

#include <string>
#include <vector>

#include "art/Icons.h"
#include "stage/Clip.h"

namespace solvane::art {

struct ButtonLook {
  enum class Kind {
    Primary,    ///< vermilion: the one main action of a screen
    Filled,     ///< indigo
    Secondary,  ///< outlined
    Bare,       ///< an icon or a word alone, on paper
    Header,     ///< the same on indigo
    Tab
  };
  enum class State { Normal, Disabled, Selected, Locked, Blank };

  Kind kind = Kind::Secondary;
  std::string label;
  Icon icon = Icon::None;
  /// The state of frame 1, frame 2 and so on.
  std::vector<State> states{State::Normal, State::Disabled};

  ButtonLook withStates(std::vector<State> byFrame) const { return {kind, label, icon, std::move(byFrame)}; }
};

ButtonLook primary(std::string label, Icon icon = Icon::None);
ButtonLook filled(std::string label, Icon icon = Icon::None);
ButtonLook secondary(std::string label, Icon icon = Icon::None);
ButtonLook bare(Icon icon, std::string label = {});
ButtonLook headerIcon(Icon icon);
/// Frame 1 not chosen, frame 2 chosen.
ButtonLook tab(std::string label);

void drawButton(Picture& picture, Rect box, const ButtonLook& look, ButtonLook::State state = {});
/// About how wide a button must be to show its label at full size.
double fullWidth(const ButtonLook& look);

/// Acts on the press, whatever its frame: its holder decides whether the press counts.
class Button : public Clip {
 public:
  enum Frame { Enabled = 1, Disabled = 2 };

  Button(Seat seat, ButtonLook look, Action action);
  /// With art of its own.
  Button(Seat seat, Painter painter, Action action);

  void setLook(ButtonLook look);
};

}  // namespace solvane::art
