#include "shell/help/HelpMenuListMc.h"

#include <array>

#include "art/Panels.h"
#include "shell/help/HelpMenuMc.h"
#include "stage/TextField.h"

namespace solvane {
namespace {

constexpr std::array<std::string_view, kHelpTopics> kTitles{
    "[1] このアプリについて",
    "[2] 詰将棋の閲覧/解答方法",
    "[3] 詰将棋のルール",
    "[4] 創作について",
    "[5] 用語集",
    "[6] ログイン/アカウントについて",
    "[7] よくある質問",
    "[8] 将棋関連リンク",
    "[9] 詰コインについて",
    "[10] 個人誌アプリ",
};

constexpr Rect kFirstRow{16, 146, 364, 48};
constexpr Rect kPanel = Rect{kFirstRow.x, kFirstRow.y, kFirstRow.w, kHelpTopics* kFirstRow.h}.inset(-8);

void drawList(Picture& picture, Rect) {
  art::drawScrim(picture, art::kScreenBand);
  art::drawPanel(picture, kPanel);
  for (int row = 1; row < kHelpTopics; ++row) {
    picture.rect({kFirstRow.x + 8, kFirstRow.y + row * kFirstRow.h, kFirstRow.w - 16, 1}, art::kLine);
  }
}

void drawRow(Picture& picture, Rect box, int frame) {
  picture.touchArea(box);
  if (frame == HelpMenuDetailMc::Current) picture.rect(box.inset(0, 3), art::kMist, art::kRadius);
  art::drawIcon(picture, frame == HelpMenuDetailMc::Current ? art::Icon::Check : art::Icon::Next,
                {box.w - 22, box.center().y}, art::kIndigo, 18);
}

}  // namespace

std::string_view helpTopicTitle(int topic) { return kTitles.at(topic - 1); }

HelpMenuDetailMc::HelpMenuDetailMc(Seat seat, HelpMenuMc& help)
    : Button(seat, drawRow, [this, &help] { help.onHelpMenuChange(name()); }),
      titleTxt(add<TextField>({"titleTxt", {12, 0, box().w - 52, box().h}}, art::kStrong)) {}

HelpMenuListMc::HelpMenuListMc(Seat seat, HelpMenuMc& help)
    : Popup(seat, art::onFrames({Shown}, drawList)),
      u(addNumbered<HelpMenuDetailMc>(kHelpTopics, {"u", kFirstRow, {Shown}}, {0, kFirstRow.h}, help)),
      help_(help) {
  onPress([this] { unDisplay(); });
  onAppear([this] { unDisplay(); });
}

void HelpMenuListMc::display() {
  Popup::display();
  for (HelpMenuDetailMc& row : u) {
    row.titleTxt.setText(helpTopicTitle(row.numberInName()));
    row.show(row.numberInName() == help_.topic() ? HelpMenuDetailMc::Current : HelpMenuDetailMc::Other);
  }
}

}  // namespace solvane
