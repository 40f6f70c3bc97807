#pragma once

#include <string_view>

#include "art/Button.h"
#include "shell/common/Screen.h"

namespace solvane {

class HelpMenuMc;
class TextField;

inline constexpr int kHelpTopics = 10;

/// For a topic from 1 to `kHelpTopics`.
std::string_view helpTopicTitle(int topic);

/// A row of the topic list, named "u" and its topic.
struct HelpMenuDetailMc : art::Button {
  enum Frame { Other = 1, Current = 2 };

  HelpMenuDetailMc(Seat seat, HelpMenuMc& help);

  TextField& titleTxt;
};

/// The help's topic list. Any press on it closes it.
class HelpMenuListMc : public Popup {
 public:
  HelpMenuListMc(Seat seat, HelpMenuMc& help);

  Numbered<HelpMenuDetailMc> u;

  void display() override;

 private:
  const HelpMenuMc& help_;
};

}  // namespace solvane
