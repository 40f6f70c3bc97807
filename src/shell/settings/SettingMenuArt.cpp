/*
 * Holds the panel's geometry, its fixed drawing and the constructor that puts the child clips in
 * place. Painter and constructor work from the same rectangles, so a box moved here takes both its
 * background and its text along. The constructor sets no profile values; it registers doNormal(),
 * which fills the fields later.
 */
#include <array>

#include "art/Panels.h"
#include "shell/coins/CoinButtons.h"
#include "shell/coins/CoinWindowMc.h"
#include "shell/settings/ProfileButtons.h"
#include "shell/settings/SettingButtons.h"
#include "shell/settings/SettingMenuMc.h"

namespace solvane {
namespace {

constexpr Rect kProfile{12, 142, 456, 166};
constexpr Rect kLevel{396, 153, 60, 24};
constexpr Rect kCoins{12, 316, 276, 56};
constexpr Rect kLight{296, 316, 172, 56};
constexpr Rect kLinks{12, 380, 456, 44};

// The position in this list is the index that the constructor passes to addFigure, so labels and
// fields must be reordered together.
constexpr std::array kFigureLabels{"経験値",     "解答数",     "創作数",     "全作品数",
                                   "クリア優勝", "クリア入賞", "タイム優勝", "タイム入賞"};

// Four wells to a row: the integer division index / 4 picks the row and index % 4 the column.
// Index 6 lies in the second row, at y 186 + 58 = 244, in column 2 counted from 0.
constexpr Rect figureWell(int index) { return Rect{22, 186.0 + 58 * (index / 4), 436, 54}.column(index % 4, 4, 4); }
// Rows are 44 high and 47 apart, which leaves 3 between them. Index 4 starts at 458 + 188 = 646
// and ends at 690.
constexpr Rect settingRow(int index) { return {12, 458.0 + 47 * index, 456, 44}; }

void drawPanel(Picture& picture, Rect, int) {
  art::drawCard(picture, kProfile);
  art::drawChip(picture, kLevel);
  for (int i = 0; i < std::ssize(kFigureLabels); ++i) {
    const Rect well = figureWell(i);
    art::drawWell(picture, well);
    picture.text(kFigureLabels[i], {well.x, well.y + 4, well.w, 18}, art::kCaption.centered());
  }
  // The coin card is painted here, while the light card at kLight is painted by LightMc, whose
  // look changes with its frame.
  art::drawCard(picture, kCoins);
  picture.text("詰コイン", {kCoins.x + 14, kCoins.y + 5, 100, 18}, art::kCaption);
  art::drawHeading(picture, {14, 430, 300, 26}, "表示と操作");
}

// The field starts 22 below the top of the well, right where the label ends (4 + 18), and its 28
// units of height leave 4 below it.
TextField& addFigure(Clip& panel, std::string name, int index) {
  const Rect well = figureWell(index);
  return panel
      .add<TextField>({std::move(name), {well.x + 4, well.y + 22, well.w - 8, 28}, {Screen::Shown}},
                      art::kFigure.sized(19))
      .hint("-");
}

}  // namespace

// Members are initialised in the order of their declaration in the class, so moving a declaration
// changes the order in which the clips are added. Several children receive *this while the panel
// is still half built: their constructors may keep the reference but must not use members that
// come later.
SettingMenuMc::SettingMenuMc(Seat seat)
    : HeaderMenu(seat, "プロフィールと設定", drawPanel),
      nameTxt(add<TextField>({"nameTxt", {26, 148, 280, 34}, {Shown}}, art::kTitle.shrunk())),
      categoryTxt(add<TextField>({"categoryTxt", {310, 148, 78, 34}, {Shown}}, art::kNote.right().shrunk())),
      lvTxt(add<TextField>({"lvTxt", kLevel.inset(4, 0), {Shown}}, art::kChipText.sized(14)).affix("LV ").hint("LV -")),
      experienceTxt(addFigure(*this, "experienceTxt", 0)),
      answerCntTxt(addFigure(*this, "answerCntTxt", 1)),
      makeCntTxt(addFigure(*this, "makeCntTxt", 2)),
      workCntTxt(addFigure(*this, "workCntTxt", 3)),
      clearVictoryTxt(addFigure(*this, "clearVictoryTxt", 4)),
      clearPrizeTxt(addFigure(*this, "clearPrizeTxt", 5)),
      timeVictoryTxt(addFigure(*this, "timeVictoryTxt", 6)),
      timePrizeTxt(addFigure(*this, "timePrizeTxt", 7)),
      coinTxt(add<TextField>({"coinTxt", {26, 339, 112, 28}, {Shown}}, art::kStrong.sized(19).shrunk())
                  .affix("", " 枚")
                  .hint("-")),
      btn_get_coin_root_mc(add<BtnGetCoinRootMc>({"btn_get_coin_root_mc", {148, 322, 134, 44}, {Shown}}, *this)),
      light_mc(add<LightMc>({"light_mc", kLight, {Shown}}, *this)),
      btn_create_on_mc(add<BtnCreateOnMc>({"btn_create_on_mc", kLinks.column(0, 3, 8), {Shown}}, *this)),
      btn_author_bookmark_mc(
          add<BtnAuthorBookMarkMc>({"btn_author_bookmark_mc", kLinks.column(1, 3, 8), {Shown}}, *this)),
      bl_mc(add<BtnBlReleaseMc>({"bl_mc", kLinks.column(2, 3, 8), {Shown}})),
      btn_design_mc(add<BtnDesignMc>({"btn_design_mc", settingRow(0), {Shown}})),
      btn_config_light_mc(add<BtnConfigLightMc>({"btn_config_light_mc", settingRow(1), {Shown}})),
      btn_set_title_display_mc(add<BtnSetTitleDisplayMc>({"btn_set_title_display_mc", settingRow(2), {Shown}})),
      btn_set_top_back_mc(add<BtnSetTopBackMc>({"btn_set_top_back_mc", settingRow(3), {Shown}})),
      btn_set_doubletouch_mc(add<BtnSetDoubleTouchMc>({"btn_set_doubletouch_mc", settingRow(4), {Shown}})),
      coin_window_mc(add<CoinWindowMc>({"coin_window_mc", kStageRect, {Shown}})) {
  // Polling lets the record and the showing of the panel come in either order.
  onEveryFrame([this] { doNormal(); });
}

}  // namespace solvane
