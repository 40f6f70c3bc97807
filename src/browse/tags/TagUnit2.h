#pragma once

#include <optional>
#include <string>

#include "stage/TextField.h"
#include "util/FormVars.h"

namespace solvane {

/// A tag slot, or a row of the tag picker. A slot without a tag invites a press; a blank row takes none.
class TagUnit2 : public Clip {
 public:
  enum Frame { Slot = 1, Blank = 2 };
  enum LockFrame { Open = 1, Locked = 2 };

  TagUnit2(Seat seat, auto& holder) : TagUnit2(seat) {
    onPress([this, &holder] { holder.onUnit2(unitNumber, id, std::string(tagName), lockFlg); });
  }

  TextField& nameTxt;
  Clip& lock_mc;

  int unitNumber = numberInName();
  int id = 0;
  std::string tagName;
  bool lockFlg = false;

  /// Id 0 with the empty name is an empty slot. Without any name the clip goes blank and keeps what it held.
  void tell(int slot, int tagId, const std::optional<std::string>& newName, bool locked);
  /// Takes its tag from the keys "tag_id", "tag_name" and "lock_flg" with its number, if `tagData` holds one.
  void tellFrom(const FormVars& tagData);
  /// Whether an empty slot asks for a tag; it should not where the user cannot give it one.
  void invite(bool inviting);

 private:
  explicit TagUnit2(Seat seat);
  void paint(Picture& picture) const;

  bool inviting_ = true;
};

/// A screen whose slots are filled from the tag picker.
class TagReceiver {
 public:
  /// Whether its slots are still in view. Otherwise the picker hands nothing back.
  virtual bool takesTag() const = 0;
  /// Id 0 and the empty name clear the slot.
  virtual void selectionTag(int slot, int id, const std::string& tagName) = 0;

 protected:
  ~TagReceiver() = default;
};

}  // namespace solvane
