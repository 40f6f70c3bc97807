#include "art/Theme.h"
#include "harness/AppTest.h"
#include "harness/Cover.h"
#include "shell/Solvane.h"
#include "shell/common/AlertWindowMc.h"
#include "shell/common/EffectMc.h"
#include "shell/common/NoticeMc.h"
#include "shell/login/LoginMc.h"
#include "shell/login/ToastMc.h"

namespace solvane {
namespace {

using Toast = AppTest;

void collectNotices(Clip& clip, std::vector<NoticeMc*>& notices) {
  if (auto* notice = dynamic_cast<NoticeMc*>(&clip)) notices.push_back(notice);
  for (const auto& child : clip.children()) collectNotices(*child, notices);
}

/// Every passing notice says its words in the toast band, whole, in body text, beside the mascot and clear of the
/// loading indicator, and the greeting comes back when it ends.
TEST_F(Toast, EveryNoticeFitsBesideTheMascotAndTheIndicator) {
  usesRealFonts = true;
  startLoggedIn();
  ToastMc& toast = root().login_mc.toast_mc;
  const std::vector<Rect> indicator{root().login_mc.loading_mc.toStage().map(root().login_mc.loading_mc.box())};
  const auto expectWholeIn = [&](const art::PassingEffect& plate, const TextField& field, const std::string& what) {
    SCOPED_TRACE(what);
    frames(6);
    EXPECT_TRUE(plate.body().isOnStage());
    EXPECT_EQ(field.text(), what);
    EXPECT_FALSE(toast.msg.visible) << "the notice takes the greeting's place";
    EXPECT_GE(field.style().size, 15);
    const Typesetter& typesetter = stage().device().typesetter;
    const double height = typesetter.textHeight(what, field.style(), field.box().w);
    EXPECT_LE(height, field.box().h);
    // Two characters fewer make no fewer lines: the last line holds more than a word or two.
    const std::string shorter = what.substr(0, what.size() - 2 * std::string_view("す").size());
    EXPECT_EQ(typesetter.textHeight(shorter, field.style(), field.box().w), height);
    for (const Rect box : paintedBoxes(plate)) {
      const Rect band = art::kToastBand;
      EXPECT_TRUE(box.x >= band.x && box.y >= band.y && box.right() <= band.right() && box.bottom() <= band.bottom());
    }
    EXPECT_FALSE(overlap(paintedBoxes(plate), indicator));
  };
  const auto expectWhole = [&](const std::string& what) { expectWholeIn(toast.notice_mc, toast.noticeTxt, what); };

  std::vector<NoticeMc*> notices;
  collectNotices(root(), notices);
  for (NoticeMc* notice : notices) {
    if (notice->words.empty()) continue;
    notice->play(NoticeMc::kStartFrame);
    expectWhole(notice->words);
  }
  // The longest of the words that are made as they are needed.
  root().effect_mc.connectError(EffectMc::Failure::Refused);
  expectWhole(root().effect_mc.wordsOf(SolvaneConst::EFFECT_CONNECT_ERROR));
  AlertWindowMc& alert = root().alert_window_mc;
  for (const std::string_view words : {LoginMc::kKeyNotStored, std::string_view("作品詳細を見るにはログインが必要です"),
                                       std::string_view("一覧を更新してから作成してください")}) {
    alert.tell(words);
    expectWholeIn(alert, alert.alertTxt, std::string(words));
    EXPECT_FALSE(toast.notice_mc.body().isOnStage()) << "the toast's own notice has made way";
  }
  shot("toast-home");
  frames(40);
  EXPECT_TRUE(toast.msg.visible);
}

}  // namespace
}  // namespace solvane
