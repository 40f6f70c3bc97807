/*
 * Shows built-in cards in place of ads: a banner with a motto and a full-stage card with a lesson.
 * Each card is a frame of its clip, and a running count picks the next one in turn. A load only
 * sets a flag, which the next showing of the lesson card uses up.
 */
#include "art/HouseAds.h"

#include <array>
#include <utility>

#include "art/Button.h"
#include "art/Panels.h"
#include "art/Pieces.h"

namespace solvane::art {
namespace {

constexpr std::array<std::string_view, 6> kMottoes{
    "一日一題、詰将棋。",   "玉は下段に落とせ。", "金はとどめに残せ。",
    "玉の逃げ道に捨て駒。", "大駒は離して打て。", "長い詰みより短い必至。",
};

struct Lesson {
  std::string_view tile;
  std::string_view proverb;
  std::string_view meaning;
};
constexpr std::array<Lesson, 3> kLessons{{
    {"金", "金はとどめに残せ", "金は詰みの形を作りやすい駒です。\rほかの駒から先に使ってみましょう。"},
    {"玉", "玉は下段に落とせ", "下段の玉は逃げ道が少なくなります。\r上へ逃がさない王手を探しましょう。"},
    {"桂", "桂の王手に合駒なし", "桂馬の王手は合駒で防げません。\r玉は逃げるか、桂を取るしかないのです。"},
}};

constexpr Rect kLessonCard{40, 190, 400, 390};

void drawBanner(Picture& picture, Rect box, int frame) {
  picture.rect(box, kOff);
  // Unchecked, so the frame must lie between 1 and the number of mottoes; the same holds for the
  // lessons below.
  picture.text(kMottoes[frame - 1], box, TextStyle{.size = 17, .color = kSoft, .serif = true}.centered());
}

void drawInterstitial(Picture& picture, Rect box, int frame) {
  // The card and its contents stand at fixed stage coordinates and must be moved together.
  const Lesson& lesson = kLessons[frame - 1];
  picture.rect(box, Paint(kIndigoLight, kIndigo));
  drawPanel(picture, kLessonCard, "ひと休み");
  drawTile(picture, Rect::around({240, 300}, 96, 96), lesson.tile);
  picture.text(lesson.proverb, {60, 366, 360, 40}, kTitle.sized(26).centered());
  picture.text(lesson.meaning, {60, 420, 360, 60}, kBody.centered().wrapped());
}

}  // namespace

HouseAds::HouseAds(Clip& layer)
    : banner_mc(layer.add({"banner_mc", kBannerBand}, drawBanner)),
      interstitial_mc(layer.add({"interstitial_mc", kStageRect}, drawInterstitial)) {
  banner_mc.visible = false;
  interstitial_mc.visible = false;
  interstitial_mc.add<Button>({"close_btn", {140, 508, 200, 48}}, filled("閉じる"),
                              [this] { interstitial_mc.visible = false; });
}

void HouseAds::showBanner() {
  // The remainder is taken before the 1 is added: the first call shows frame 1, the sixth frame 6
  // and the seventh frame 1 again.
  banner_mc.show(1 + bannersShown_++ % static_cast<int>(kMottoes.size()));
  banner_mc.visible = true;
}

void HouseAds::showPendingInterstitial() {
  // Clears the flag as it reads it, so one load pays for one showing, and a call without a load
  // does nothing.
  if (!std::exchange(ready_, false)) return;
  interstitial_mc.show(1 + interstitialsShown_++ % static_cast<int>(kLessons.size()));
  interstitial_mc.visible = true;
}

}  // namespace solvane::art
