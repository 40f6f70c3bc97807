#pragma once

#include "browse/tags/TagUnit2.h"
#include "shell/OrvoConnector.h"
#include "shell/common/Screen.h"

namespace solvane {

/// The ten tag slots of the work in the detail. Changes stay in the detail's `tagData` until they are saved.
class DetailTagWindowMc : public Popup, public TagReceiver {
 public:
  static constexpr int kSlots = 10;
  enum NoticeFrame { MayEdit = 1, LevelTooLow = 2 };

  explicit DetailTagWindowMc(Seat seat);

  Numbered<TagUnit2> units;
  Clip& tag_description_mc;
  Clip& btn_save_mc;

  /// The detail opens a work: the window closes and blanks its slots, and nothing can be changed or saved yet.
  void awaitTags();
  /// The detail's reply has filled its `tagData`.
  void tagsArrived();

  void display() override;
  void onUnit2(int slot, int id, const std::string& tagName, bool locked);
  bool takesTag() const override;
  void selectionTag(int slot, int id, const std::string& tagName) override;
  void onSave();

 private:
  bool mayEdit() const;
  void tellSlots();
  void markUnsaved(bool unsaved);
  void finishSave(int askedRevision, bool saved);
  /// A save that nobody waits for any longer, as after a time-out, has not saved anything yet.
  void watchSave();

  bool loaded_ = false;
  /// Whether the slots differ from what the server is known to hold.
  bool changed_ = false;
  /// Rises with each change and each work, so that a reply speaks only for the slots that it was sent with.
  int revision_ = 0;
  OrvoConnector loader{*this};
};

}  // namespace solvane
