#pragma once

#include "art/Button.h"
#include "create/CreationRecord.h"

// The controls of the creation detail that have states of their own.

namespace solvane {

class CreateMc;

/// Shows the status. While the creation awaits the author's acknowledgement, it is the button that gives it.
class CreateDetailStatusMc : public Clip {
 public:
  CreateDetailStatusMc(Seat seat, CreateMc& screen);

  CreationRecord::Status okFlg = CreationRecord::Unsent;

  void tell(CreationRecord::Status status);
};

struct FesngMc : Clip {
  enum Frame { NoBadge = 1, Mark = 2, Code = 3 };
  explicit FesngMc(Seat seat);
};

/// A button whose second frame adds a mark: there is a comment, a message, a finished solution.
struct MarkedButton : art::Button {
  enum Frame { Unmarked = 1, Marked = 2 };
  MarkedButton(Seat seat, art::ButtonLook look, art::Icon mark, Action action);
};

struct BtnCreateSendMc : art::Button {
  static constexpr int kPreDescription = 3;
  BtnCreateSendMc(Seat seat, CreateMc& screen);
};

/// A wish of the author about a sent creation. A press only asks the server: its reply turns the toggle.
class WishToggle : public Clip {
 public:
  enum Frame { Unavailable = 1, Off = 2, On = 3 };

  WishToggle(Seat seat, std::string label, std::function<void(int check)> ask);

  bool checkFlg = false;

  void checked(bool available, std::string_view value);
};

struct CheckPriorityMc : WishToggle {
  CheckPriorityMc(Seat seat, CreateMc& screen);
};

struct CheckReturnMc : WishToggle {
  CheckReturnMc(Seat seat, CreateMc& screen);
};

}  // namespace solvane
