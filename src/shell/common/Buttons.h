#pragma once

#include "art/Button.h"

// The buttons that many screens hold. Each calls one operation of its holder, and the compiler checks that it has it.

namespace solvane {

struct BtnYesMc : art::Button {
  BtnYesMc(Seat seat, auto& holder, art::ButtonLook look = art::primary("はい"))
      : Button(seat, std::move(look), [&holder] { holder.onYes(); }) {}
};

struct BtnOkMc : art::Button {
  BtnOkMc(Seat seat, auto& holder, art::ButtonLook look = art::primary("OK"))
      : Button(seat, std::move(look), [&holder] { holder.onYes(); }) {}
};

struct BtnNoMc : art::Button {
  BtnNoMc(Seat seat, auto& holder, art::ButtonLook look = art::secondary("いいえ"))
      : Button(seat, std::move(look), [&holder] { holder.onNo(); }) {}
};

struct BtnCloseMc : art::Button {
  BtnCloseMc(Seat seat, auto& holder, art::ButtonLook look = art::bare(art::Icon::Close))
      : Button(seat, std::move(look), [&holder] { holder.onBtnClose(); }) {}
};

struct BtnHeadCloseMc : art::Button {
  BtnHeadCloseMc(Seat seat, auto& holder)
      : Button(seat, art::bare(art::Icon::Close), [&holder] { holder.onHeadClose(); }) {}
};

struct BtnBackMc3 : art::Button {
  BtnBackMc3(Seat seat, auto& holder, art::ButtonLook look = art::bare(art::Icon::Back))
      : Button(seat, std::move(look), [&holder] { holder.onBack(); }) {}
};

/// Its second frame marks unsaved changes; a press takes the mark off.
struct BtnSaveMc : art::Button {
  enum Frame { Saved = 1, Unsaved = 2 };

  BtnSaveMc(Seat seat, auto& holder) : Button(seat, draw, nullptr) {
    onPress([this, &holder] {
      show(Saved);
      holder.onSave();
    });
  }

 private:
  static void draw(Picture& picture, Rect area, int frame);
};

struct BtnCreateSaveMc : art::Button {
  /// `look` is a ButtonLook or a Painter.
  BtnCreateSaveMc(Seat seat, auto& holder, auto look)
      : Button(seat, std::move(look), [&holder] { holder.onBtnCreateSave(); }) {}
};

struct BtnPlayBackMc : art::Button {
  BtnPlayBackMc(Seat seat, auto& holder, art::ButtonLook look = art::secondary("戻る", art::Icon::Back))
      : Button(seat, std::move(look), [&holder] { holder.onPlayBack(); }) {}
};

struct BtnPlayNextMc : art::Button {
  BtnPlayNextMc(Seat seat, auto& holder, art::ButtonLook look = art::secondary("進む", art::Icon::Next))
      : Button(seat, std::move(look), [&holder] { holder.onPlayNext(); }) {}
};

/// Plays a ripple, then calls its action.
class RippleButton : public art::Button {
 public:
  RippleButton(Seat seat, art::ButtonLook look, Action action);

  Clip& anima;
};

struct BtnWebMc : RippleButton {
  BtnWebMc(Seat seat, auto& holder, art::ButtonLook look = art::secondary("Webページ", art::Icon::Link))
      : RippleButton(seat, std::move(look), [&holder] { holder.onWeb(); }) {}
};

/// Toggles itself and writes 1 or 0 into its holder's `check`.
class CheckBoxMc : public Clip {
 public:
  enum Frame { Unchecked = 1, Checked = 2 };

  CheckBoxMc(Seat seat, int& check, std::string label);

  bool checkFlg = false;

  void setChecked(bool checked);

 private:
  int& check_;
};

}  // namespace solvane
