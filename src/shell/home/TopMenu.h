#pragma once

#include "art/Button.h"
#include "art/Digits.h"
#include "stage/TextField.h"

// The seven items of the home screen.

namespace solvane {

class Solvane;

class TopMenuItem : public art::Button {
 public:
  /// The third frame, besides enabled and disabled: gone with the home screen.
  static constexpr int Away = 3;

  struct Words {
    std::string emblem;
    std::string title;
    std::string note;
    std::string lockedNote;  ///< only for an item that a level opens
  };

 protected:
  using Button::Button;
  TopMenuItem(Seat seat, const Words& words, Action action);
};

/// An item that takes presses only between `display` and `unDisplay`.
class GatedTopMenuItem : public TopMenuItem {
 public:
  bool displayFlg = false;

  void display();
  void unDisplay();

 protected:
  GatedTopMenuItem(Seat seat, const Words& words, Action action);
};

class TopRecommendMc : public TopMenuItem {
 public:
  TopRecommendMc(Seat seat, Solvane& root);

  TextField& recommendNoTxt;
  /// Why the item is disabled.
  TextField& noteTxt;

  void await();
  void offer(bool hasWork);
  /// Says that the home screen could not be loaded; a press then goes home again, which loads it again.
  void fail();

 private:
  bool failed_ = false;
};

class TopNewWorkMc : public TopMenuItem {
 public:
  TopNewWorkMc(Seat seat, Solvane& root);

  Clip& badge_mc;
  art::DigitClip& unit1;
  art::DigitClip& unit2;

  void tellCount(int count);
  void blankCount();
};

struct TopFestivalMc : GatedTopMenuItem {
  TopFestivalMc(Seat seat, Solvane& root);
};

struct TopAuthorMc : TopMenuItem {
  TopAuthorMc(Seat seat, Solvane& root);
};

struct TopMakeWorkMc : GatedTopMenuItem {
  TopMakeWorkMc(Seat seat, Solvane& root);
};

struct TopWorkListMc : TopMenuItem {
  TopWorkListMc(Seat seat, Solvane& root);

  TextField& workcntTxt;
};

struct TopLvOrderMc : GatedTopMenuItem {
  TopLvOrderMc(Seat seat, Solvane& root);
};

}  // namespace solvane
