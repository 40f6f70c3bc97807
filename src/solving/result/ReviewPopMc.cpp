/*
 * Fills in and opens a prompt whose wording and whose "yes" both depend on one stored flag.
 * display reads the flag and the count into members, and onYes works from these, so display has to
 * run first. Either answer ends by hiding the screen.
 */
#include "solving/result/ReviewPopMc.h"

#include "art/Panels.h"
#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"
#include "shell/common/Buttons.h"
#include "util/Text.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

constexpr auto kTweet = "Solvaneで詰将棋を@1個解答しました!";
constexpr auto kPrompt =
    "詰将棋を@1個解答しました！\r素晴らしいですね\r毎日解けば確実に強くなることでしょう。\r\r"
    "アプリ支援のために\r是非@2をお願いします。";

constexpr Rect kPanel{40, 214, 400, 300};
constexpr Rect kMessage{56, 264, 368, 170};
constexpr Rect kAnswers{60, 446, 360, 48};

void drawPrompt(Picture& picture, Rect) {
  art::drawScrim(picture);
  art::drawPanel(picture, kPanel, "おめでとうございます");
}

}  // namespace

ReviewPopMc::ReviewPopMc(Seat seat)
    : Screen(seat, art::onFrames({Shown}, drawPrompt)),
      reviewTxt(add<TextField>({"reviewTxt", kMessage, {Shown}}, art::kBody.centered().middle())) {
  add<BtnNoMc>({"no", kAnswers.column(0, 2, 12), {Shown}}, *this);
  add<BtnYesMc>({"yes", kAnswers.column(1, 2, 12), {Shown}}, *this);
}

void ReviewPopMc::display(int count) {
  showScreen();
  answerCount = std::to_string(count);
  reviewFlg = SolvaneUtil::getReviewFlg(store());
  const auto favour = reviewFlg == FLG_ON ? "ツイート" : "レビュー";
  // With a count of 100, "@1" becomes 100 and "@2" the favour chosen above.
  reviewTxt.setText(replaceAll(replaceAll(kPrompt, "@1", answerCount), "@2", favour));
}

void ReviewPopMc::onYes() {
  // Storing leaves the member reviewFlg as display read it, so the branch below still opens what
  // the prompt asked for.
  SolvaneUtil::setReviewFlg(store());
  if (reviewFlg == FLG_ON) {
    root().openPage(root().settings.shareUrl(replaceAll(kTweet, "@1", answerCount)));
  } else {
    root().openServerPage(URL_REVIEW);
  }
  unDisplay();
}

}  // namespace solvane
