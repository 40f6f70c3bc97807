/*
 * Builds the rows that change display settings. A derived row hands over its title, value texts,
 * the root's field and a store function, and SettingButton does the rest. The frame number doubles
 * as the setting's code, so a press steps the frame, the root's field and the store together. The
 * design and background rows also hook onEnter to pass a change on to the rest of the app.
 */
#include "shell/settings/SettingButtons.h"

#include "art/Panels.h"
#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"
#include "shell/board/BoardDesign.h"

namespace solvane {
namespace {

constexpr Rect kValue{290, 7, 124, 30};
constexpr Rect kArrow{420, 8, 28, 28};

void drawArrow(Picture& picture, Rect box, int) {
  picture.touchArea(box);
  art::drawIcon(picture, art::Icon::Reload, box.center(), art::kIndigoLight, 18);
}

struct BtnConfigDesignMc : Clip {
  explicit BtnConfigDesignMc(Seat seat) : Clip(seat, drawArrow) {}
};

}  // namespace

SettingButton::SettingButton(Seat seat, const Setting& setting) : Button(seat, Painter{}, nullptr) {
  const int lastCode = static_cast<int>(setting.values.size());
  setLastFrame(lastCode);
  // The painter keeps its own copy of the setting, since the argument is a temporary that is gone
  // by the time anything is drawn. Codes start at 1 and the texts at 0, hence code - 1, which
  // relies on the last frame set above.
  setArt([setting](Picture& picture, Rect area, int code) {
    art::drawCard(picture, area);
    picture.text(setting.title, {14, 0, kValue.x - 20, area.h}, art::kBody);
    art::drawChip(picture, kValue, art::kMist);
    picture.text(setting.values[code - 1], kValue, art::kStrong.sized(15).in(art::kIndigo).centered());
  });
  onPress([this, setting, lastCode] {
    // Steps round the codes: with five values 2 % 5 + 1 is 3 and 5 % 5 + 1 is 1 again. The value
    // list must not be empty. The copy's mirror is still a reference, so this assignment reaches
    // the root's own field.
    setting.mirror = currentFrame() % lastCode + 1;
    setting.write(rootOf(*this).store(), setting.mirror);
    // Comes after the field is written, so an onEnter handler that looks at the root finds the new
    // code.
    show(setting.mirror);
  });
}

Clip& SettingButton::addDecoration() { return add<BtnConfigDesignMc>({"btn_config_design_mc", kArrow}); }

// The root is reached through seat.parent because this object does not exist yet while the
// arguments of its base are evaluated.
BtnDesignMc::BtnDesignMc(Seat seat)
    : SettingButton(seat, {"盤と駒のデザイン",
                           {"榧と黄楊", "青磁と漆"},
                           rootOf(seat.parent).configDesignCode,
                           SolvaneUtil::setConfigDesignCode}) {
  onEnter([this](int) { tellDesign(rootOf(*this)); });
}

BtnConfigLightMc::BtnConfigLightMc(Seat seat)
    : SettingButton(seat, {"駒の動けるマス",
                           {"光らせる", "光らせない"},
                           rootOf(seat.parent).configLightBanCode,
                           SolvaneUtil::setConfigLightBanCode}),
      hint_mc(add({"hint_mc", kArrow}, drawArrow)) {}

BtnSetTitleDisplayMc::BtnSetTitleDisplayMc(Seat seat)
    : SettingButton(seat, {"作品のタイトルとLV",
                           {"表示する", "伏せる"},
                           rootOf(seat.parent).configTitleDisplayCode,
                           SolvaneUtil::setConfigTitleDisplayCode}) {}

BtnSetTopBackMc::BtnSetTopBackMc(Seat seat)
    : SettingButton(seat, {"ホームの背景",
                           {"青海波", "桜", "竹", "紅葉", "雪"},
                           rootOf(seat.parent).configTopBackCode,
                           SolvaneUtil::setConfigTopBackCode}) {
  onEnter([this](int code) { rootOf(*this).top_back_mc.show(code); });
}

BtnSetDoubleTouchMc::BtnSetDoubleTouchMc(Seat seat)
    : SettingButton(seat, {"盤を2回タップして「待った」",
                           {"使う", "使わない"},
                           rootOf(seat.parent).configDoubleTouchCode,
                           SolvaneUtil::setConfigDoubleTouchCode}) {}

}  // namespace solvane
