/*
 * Draws and lays out the colosseum: the choice of class, one month's results with the challenge
 * panel, and the monthly ranking. The constructors place the children and tie their presses to
 * methods of the page, the detail screen or the panel. What changes is shown in two ways: text
 * fields are handed back as references for the logic to fill, and buttons and the panel pick their
 * look by frame number. The detail screen is a child of the class page, and the ranking a child of
 * the detail screen.
 */
#include "art/Panels.h"
#include "art/Pieces.h"
#include "events/colosseum/ColosseumPageMc.h"
#include "shell/SolvaneUtil.h"
#include "shell/common/Buttons.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

/// The title bar's close button does nothing here, so each screen lays its own over it.
art::Button& addCloseButton(auto& screen) {
  const Frames shown{Screen::Shown};
  // Goes in before the button, at the same place, so that the bar's own button is painted over and
  // the new one lies on top.
  screen.add({"close_ground_mc", art::kTitleRightButton, shown},
             [](Picture& picture, Rect box, int) { picture.rect(box, art::kCard); });
  // The type of screen depends on the auto parameter, so the word template is needed for the call
  // to parse.
  return screen.template add<BtnCloseMc>({"btn_close_mc", art::kTitleRightButton, shown}, screen);
}

// The classes

constexpr Rect kIntroduction{16, 142, 448, 40};

void drawClassPage(Picture& picture, Rect) {
  art::drawBacking(picture);
  picture.text("作品を解いたタイムを、階級ごとに毎月くらべます。", kIntroduction, art::kNote.centered());
}

/// An open class names the levels of its works, which reach up to the next gate. A locked one names its own gate.
std::string classNote(int category, bool open) {
  // Classes count from 1, the gates from index 0.
  const auto gate = [](int of) { return ColosseumPageMc::kGates.at(of - 1); };
  if (!open) return "LV " + std::to_string(gate(category)) + " で開きます";
  // The lowest class starts at level 1 whatever its gate says.
  const int lowest = category == ColosseumPageMc::Easy ? 1 : gate(category);
  const std::string reach =
      category == ColosseumPageMc::Lunatic ? " 以上" : "〜" + std::to_string(gate(category + 1) - 1) + " ";
  // If the gates of classes 2 and 3 were 10 and 20, class 2 would read LV 10〜19. The top class has
  // no next gate to look up, so its text ends in "or more" instead.
  return "LV " + std::to_string(lowest) + reach + "の作品で競います";
}

void drawClass(Picture& picture, Rect box, int category, bool open) {
  // In class order, so category 1 takes the first emblem. A fifth class would need an entry here,
  // or at() throws.
  constexpr std::array kEmblems{"歩", "銀", "飛", "王"};
  const Color ink = open ? art::kInk : art::kSoft;
  open ? art::drawCard(picture, box) : art::drawOffCard(picture, box);
  art::drawTile(picture, Rect::around({58, box.center().y}, 76, 76), kEmblems.at(category - 1), ink);
  picture.text(SolvaneUtil::getCategoryNameBycategory(category), {112, 20, 280, 40}, art::kTitle.sized(26).in(ink));
  picture.text(classNote(category, open), {112, 64, 280, 26}, art::kNote);
  art::drawIcon(picture, open ? art::Icon::Next : art::Icon::Lock, {box.right() - 30, box.center().y}, art::kSoft);
}

// The class is a template argument, so the drawing function needs no capture. Any frame but
// Enabled draws the class as locked.
template <int Category>
struct ClassButton : art::Button {
  ClassButton(Seat seat, ColosseumPageMc& page)
      : Button(
            seat, [](Picture& picture, Rect area, int frame) { drawClass(picture, area, Category, frame == Enabled); },
            [&page] { page.onColosseum(Category); }) {}
};

struct BtnColosseumEasyMc : ClassButton<ColosseumPageMc::Easy> {
  using ClassButton::ClassButton;
};
struct BtnColosseumNormalMc : ClassButton<ColosseumPageMc::Normal> {
  using ClassButton::ClassButton;
};
struct BtnColosseumHardMc : ClassButton<ColosseumPageMc::Hard> {
  using ClassButton::ClassButton;
};
struct BtnColosseumLunaticMc : ClassButton<ColosseumPageMc::Lunatic> {
  using ClassButton::ClassButton;
};

Spot classSpot(std::string name, int category) {
  // Cards are 112 high and 124 apart, which leaves 12 between them: the first starts at y 188, the
  // fourth at 560 and ends at 672.
  return {std::move(name), {16, 188.0 + 124 * (category - 1), 448, 112}, {Screen::Shown}};
}

// A month

constexpr Rect kBackMonth{12, 146, 54, 44};
constexpr Rect kNextMonth{414, 146, 54, 44};
constexpr Rect kMonthTitle{72, 146, 336, 44};
constexpr Rect kMonthlyWinner{12, 202, 456, 96};
// The three cards follow each other by 104, their height of 96 plus a gap of 8. They start at y
// 202, 306 and 410, and the last ends at 506, 12 above the challenge panel. Moving the first card
// moves the other two, but not the panel.
constexpr Rect kTotalWinner = kMonthlyWinner.moved(0, 104);
constexpr Rect kOwnResult = kTotalWinner.moved(0, 104);
constexpr Rect kChallenge{12, 518, 456, 106};
constexpr Rect kRankingButton{12, 636, 456, 52};
// This place and the next are relative to the challenge panel, not to the screen. The note ends at
// 100, within the panel's height of 106.
constexpr Rect kStatus{16, 14, 132, 28};
constexpr Rect kStatusNote{16, 48, 424, 52};

void drawResultCard(Picture& picture, Rect card, std::string_view heading, art::Icon icon, Color color) {
  art::drawCard(picture, card);
  art::drawHeading(picture, {card.x + 16, card.y + 10, 300, 26}, heading);
  // The icon's centre at 63 is the middle of the name field, which starts at 42 and is 42 high.
  art::drawIcon(picture, icon, {card.x + 32, card.y + 63}, color, 28);
}

void drawMonth(Picture& picture, Rect) {
  art::drawBacking(picture);
  drawResultCard(picture, kMonthlyWinner, "月間トップ", art::Icon::Crown, art::kGold);
  drawResultCard(picture, kTotalWinner, "歴代トップ", art::Icon::Star, art::kGold);
  drawResultCard(picture, kOwnResult, "あなたの成績", art::Icon::Person, art::kIndigoLight);
}

// The name ends 310 from the card's left edge. On a card 456 wide the seconds start at 316, so the
// two fields do not touch.
TextField& addHolder(Clip& detail, std::string name, Rect card) {
  return detail.add<TextField>({std::move(name), {card.x + 58, card.y + 42, 252, 42}, {Screen::Shown}},
                               art::kStrong.sized(20));
}

// Placed from the right edge and set flush right, so the units of all three cards stand in one
// column.
TextField& addSeconds(Clip& detail, std::string name, Rect card) {
  const Spot spot{std::move(name), {card.right() - 140, card.y + 42, 122, 42}, {Screen::Shown}};
  return detail.add<TextField>(spot, art::kFigure.in(art::kIndigo).right());
}

struct BtnMonthlyRankingMc : art::Button {
  BtnMonthlyRankingMc(Seat seat, ColosseumDetailMc& detail)
      : Button(seat, art::primary("月間ランキング", art::Icon::List), [&detail] { detail.onMonthlyRanking(); }) {}
};

/// Looks like a label, because a press on it starts nothing.
struct StatusButton : art::Button {
  StatusButton(Seat seat, const char* status, Action action)
      : Button(
            seat, [status](Picture& picture, Rect area, int) { art::drawHeading(picture, area, status); },
            std::move(action)) {
    // Dimming under the finger would give the label away as a button.
    dimsWhileHeld = false;
  }
};

struct BtnColosseumChallengeMc : StatusButton {
  BtnColosseumChallengeMc(Seat seat, ColosseumChallengeMc& panel)
      : StatusButton(seat, "記録はまだです", [&panel] { panel.onColosseumChallenge(); }) {}
};

struct BtnColosseumRetryMc : StatusButton {
  BtnColosseumRetryMc(Seat seat, ColosseumChallengeMc& panel)
      : StatusButton(seat, "集計中です", [&panel] { panel.onColosseumRetry(); }) {}
};

// The default text serves the frame Over, since drawChallenge returns before it asks for the note
// of Unknown.
const char* noteOf(int frame) {
  switch (frame) {
    case ColosseumChallengeMc::NoResultYet:
      return "まだ解いていないこの階級の作品を、今月のうちに3問解くと、その平均タイムが記録になります。";
    case ColosseumChallengeMc::Ranked:
      return "記録は、今月はじめて解いた作品の平均タイムです。この階級の作品を新しく解くたびに更新されます。";
    default: return "この月の順位は確定しています。";
  }
}

void drawChallenge(Picture& picture, Rect box, int frame) {
  // Nothing is drawn until the month's state is known, so the panel does not flash a wrong status
  // while a reply is awaited.
  if (frame == ColosseumChallengeMc::Unknown) return;
  picture.rect(box, art::kMist, art::kRadius);
  // The other two states show a status button at this very place. Over has none, so its heading is
  // drawn directly.
  if (frame == ColosseumChallengeMc::Over) art::drawHeading(picture, kStatus, "終了しました");
  picture.text(noteOf(frame), kStatusNote, art::kNote.in(art::kInk).wrapped());
}

}  // namespace

// The detail screen covers the whole stage and exists from the start, so opening a class only has
// to display it.
ColosseumPageMc::ColosseumPageMc(Seat seat)
    : Screen(seat, art::onFrames({Shown}, drawClassPage)),
      btn_colosseum_easy_mc(add<BtnColosseumEasyMc>(classSpot("btn_colosseum_easy_mc", Easy), *this)),
      btn_colosseum_normal_mc(add<BtnColosseumNormalMc>(classSpot("btn_colosseum_normal_mc", Normal), *this)),
      btn_colosseum_hard_mc(add<BtnColosseumHardMc>(classSpot("btn_colosseum_hard_mc", Hard), *this)),
      btn_colosseum_lunatic_mc(add<BtnColosseumLunaticMc>(classSpot("btn_colosseum_lunatic_mc", Lunatic), *this)),
      btn_close_mc(addCloseButton(*this)),
      colosseum_detail_mc(add<ColosseumDetailMc>({"colosseum_detail_mc", kStageRect, {Shown}})) {}

// The two buttons share one place and never meet, because each is tied to a different frame.
ColosseumChallengeMc::ColosseumChallengeMc(Seat seat) : Clip(seat, drawChallenge) {
  add<BtnColosseumChallengeMc>({"btn_colosseum_challenge_mc", kStatus, {NoResultYet}}, *this);
  add<BtnColosseumRetryMc>({"btn_colosseum_retry_mc", kStatus, {Ranked}}, *this);
}

ColosseumDetailMc::ColosseumDetailMc(Seat seat)
    : PagedScreen(seat, art::onFrames({Shown}, drawMonth)),
      titleTxt(add<TextField>({"titleTxt", kMonthTitle, {Shown}}, art::kTitle.sized(22).centered().shrunk())),
      secondNameTxt(addHolder(*this, "secondNameTxt", kMonthlyWinner)),
      secondTxt(addSeconds(*this, "secondTxt", kMonthlyWinner)),
      totalNameTxt(addHolder(*this, "totalNameTxt", kTotalWinner)),
      totalSecondTxt(addSeconds(*this, "totalSecondTxt", kTotalWinner)),
      mineRankTxt(addHolder(*this, "mineRankTxt", kOwnResult)),
      mineSecondTxt(addSeconds(*this, "mineSecondTxt", kOwnResult)),
      btn_normal_back_mc(add<BtnNormalBackMc>({"btn_normal_back_mc", kBackMonth, {Shown}}, *this)),
      btn_normal_next_mc(add<BtnNormalNextMc>({"btn_normal_next_mc", kNextMonth, {Shown}}, *this)),
      btn_monthly_ranking_mc(add<BtnMonthlyRankingMc>({"btn_monthly_ranking_mc", kRankingButton, {Shown}}, *this)),
      btn_close_mc(addCloseButton(*this)),
      colosseum_challenge_mc(add<ColosseumChallengeMc>({"colosseum_challenge_mc", kChallenge, {Shown}})),
      colosseum_ranking_mc(add<ColosseumRankingMc>({"colosseum_ranking_mc", kStageRect, {Shown}})) {}

ColosseumRankingMc::ColosseumRankingMc(Seat seat)
    : EventList(seat, {URL_GET_COLOSSEUM_RANKING, RANKING_PAGE_CNT, "月間ランキング",
                       "このページには、まだ記録がありません"}),
      titleTxt(addListTitle(*this)),
      units(addUnits<TimerankPageUnitMc>()) {
  maxpage = 0;
}

}  // namespace solvane
