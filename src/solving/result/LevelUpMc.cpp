/*
 * Paints one notice for each frame number, and makes the failure plate a button that sends the
 * answer report again. Changing the frame is enough to change the notice, because the clip then
 * runs the painter anew. Clicks work only between addListener and the next tap or removeListener.
 */
#include "solving/result/LevelUpMc.h"

#include "art/Panels.h"
#include "shell/Solvane.h"
#include "solving/board/ShogibanMc.h"

namespace solvane {
namespace {

using art::Icon;

void drawLine(Picture& picture, Rect box, Icon icon, std::string_view text, Color color) {
  // The strip is the lowest 26 units of the box: a height of 100 puts it at 74 and the icon's
  // middle at 87. Text starts at 24 to leave room for the icon.
  const Rect line{24, box.h - 26, 248, 26};
  art::drawIcon(picture, icon, {11, line.center().y}, color, 17);
  picture.text(text, line, art::kNote.heavy().in(color).shrunk());
}

void drawPlate(Picture& picture, Rect box, std::string_view text, Color color) {
  picture.rect(box, color, art::kRadius - 2);
  picture.text(text, box.inset(12, 0), art::kStrong.in(art::kWhite).centered().middle());
}

void drawNotice(Picture& picture, Rect box, int frame) {
  switch (frame) {
    case LevelUpMc::LevelUp: return drawLine(picture, box, Icon::Crown, "レベルが上がりました！", art::kVermilion);
    case LevelUpMc::NoRanks: return drawLine(picture, box, Icon::Info, "今回は順位と経験値が付きません", art::kSoft);
    case LevelUpMc::NoTimeRank: return drawLine(picture, box, Icon::Info, "今回はタイム順位が付きません", art::kSoft);
    case LevelUpMc::RatingSent: return drawLine(picture, box, Icon::Check, "評価を送りました", art::kGreen);
    case LevelUpMc::RatingSentWarmly:
      return drawLine(picture, box, Icon::Heart, "評価をありがとうございます！", art::kGreen);
    case LevelUpMc::ReportFailed:
      return drawPlate(picture, box, "結果を送信できませんでした\rここをタップして送り直してください", art::kVermilion);
    case LevelUpMc::Resending: return drawPlate(picture, box, "結果を送り直しています…", art::kIndigo);
    default: return;
  }
}

}  // namespace

LevelUpMc::LevelUpMc(Seat seat) : AppClip(seat, drawNotice) {}

void LevelUpMc::addListener() {
  onClick([this] {
    show(Resending);
    // The listener goes before the report is sent, so a second tap cannot send it twice; another
    // try needs addListener again.
    removeListener();
    root().shogiban_mc.sendAnswerInfo();
  });
}

}  // namespace solvane
