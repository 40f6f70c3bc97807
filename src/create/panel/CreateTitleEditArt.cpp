/*
 * Lays out and draws the edit panel of the creation detail, where each page is a frame and each
 * child is seated on the frames that use it. drawPage() paints the sheet, heading and advice of
 * the current frame, and the children paint themselves on top of that. Save buttons call the
 * screen directly, while the tabs and the check cards call the panel, which then picks the page or
 * card frame to show. The constructor adds the children through its member initialisers, so their
 * order matters.
 */
#include "art/Panels.h"
#include "create/CreateMc.h"
#include "create/panel/AlertAnyCheckMc.h"
#include "create/panel/CreateTitleEditMc.h"
#include "create/panel/Sheet.h"
#include "shell/coins/CoinButtons.h"
#include "shell/coins/CoinWindowMc.h"
#include "shell/common/Buttons.h"

namespace solvane {
namespace {

using namespace SolvaneConst;
using art::Button;
using Panel = CreateTitleEditMc;
using State = art::ButtonLook::State;

constexpr std::size_t kLongestTitle = 30;
constexpr std::size_t kLongestComment = 400;
constexpr std::size_t kLongestDescription = 2000;

constexpr Rect kAdvice{26, 304, 428, 26};
constexpr Rect kNameEntry{26, 338, 428, 48};
constexpr Rect kCommentEntry{26, 338, 428, 224};
constexpr Rect kSendMessage{26, 368, 428, 144};
constexpr Rect kCheckBox{26, 520, 428, 44};
// The tabs stand in the heading's place, 8 units below the sheet's top edge at 252, which is why
// the two pages that have them pass an empty title.
constexpr Rect kTabs{26, 260, 280, 44};
constexpr Rect kDescriptionEntry{26, 342, 428, 220};
constexpr Rect kFirstTag{26, 344, 428, 48};
constexpr Rect kMateCheck{26, 310, 428, 88};
constexpr Rect kSameCheck{26, 408, 428, 88};
// The checks page has no answer button, so the coin box can use the strip below the content. It
// runs from 566 to 622, inside the sheet's bottom edge at 638.
constexpr Rect kCoins{26, 566, 428, 56};
constexpr double kWellPadding = 10;

struct BtnCreateTitleMc : Button {
  BtnCreateTitleMc(Seat seat, CreateMc& screen)
      : Button(seat, art::primary("保存"), [&screen] { screen.onBtnCreateTitle(); }) {}
};

struct BtnCreateCommentMc : Button {
  BtnCreateCommentMc(Seat seat, CreateMc& screen)
      : Button(seat, art::primary("保存"), [&screen] { screen.onBtnCreateComment(); }) {}
};

struct BtnPreDescriptionMc : Button {
  BtnPreDescriptionMc(Seat seat, CreateMc& screen, std::string label)
      : Button(seat, art::primary(std::move(label)), [&screen] { screen.onPreDescriptionSave(); }) {}
};

// The states are listed in frame order and must match TabFrame: frame 1, Chosen, looks selected
// and frame 2, NotChosen, looks normal.
art::ButtonLook tabLook(std::string label) {
  return art::tab(std::move(label)).withStates({State::Selected, State::Normal});
}

struct BtnMoveDescriptionMc : Button {
  BtnMoveDescriptionMc(Seat seat, Panel& panel)
      : Button(seat, tabLook("解説"), [&panel] { panel.onMoveDescription(); }) {}
};

struct BtnMoveTagMc : Button {
  BtnMoveTagMc(Seat seat, Panel& panel) : Button(seat, tabLook("タグ"), [&panel] { panel.onMoveTag(); }) {}
};

Painter checkCard(std::string title, std::string purpose, int price) {
  // Captures by value, because the painter is kept by the button and runs long after the arguments
  // are gone.
  return [=](Picture& picture, Rect box, int frame) {
    const Rect chip{box.right() - 132, 14, 118, 26};
    const bool tooFew = frame == Panel::TooFewCoins;
    art::drawButton(picture, box, art::secondary(""), tooFew ? State::Disabled : State::Normal);
    picture.text(title, {16, 10, 260, 34}, art::kStrong.in(tooFew ? art::kSoft : art::kIndigo));
    picture.text(purpose, {16, 46, box.w - 32, 30}, art::kNote.shrunk());

    const std::string cost = std::to_string(price) + " コイン";
    // Indexed by frame - 1, so the order must follow CheckButtonFrame. With a price of 5, frame 1
    // (Offered) reads "5 コイン" and frame 3 (TooFewCoins) takes marks[2], "5 コイン必要".
    const std::pair<std::string, Color> marks[]{{cost, art::kIndigo},
                                                {"チェック済", art::kGreen},
                                                {cost + "必要", art::kSoft},
                                                {"同一作あり", art::kVermilion}};
    art::drawChip(picture, chip, marks[frame - 1].second);
    picture.text(marks[frame - 1].first, chip, art::kChipText.sized(14));
  };
}

struct BtnCreateTumicheckMc : Button {
  BtnCreateTumicheckMc(Seat seat, Panel& panel)
      : Button(seat, checkCard("詰チェック", "この局面が詰むかどうかを調べます。", COIN_TUMECHECK),
               [&panel] { panel.onBtnCreateTumecheck(); }) {
    // TwinFound is the highest value of CheckButtonFrame, so the card has one frame for each of
    // the four marks. A new state placed after it has to be named here and in the other card too.
    setLastFrame(Panel::TwinFound);
  }
};

struct BtnCreateSamecheckMc : Button {
  BtnCreateSamecheckMc(Seat seat, Panel& panel)
      : Button(seat, checkCard("同一作チェック", "同じ局面の作品がすでにないかを調べます。", COIN_SAMECHECK),
               [&panel] { panel.onBtnCreateSamecheck(); }) {
    setLastFrame(Panel::TwinFound);
  }
};

void drawPage(Picture& picture, Rect, int frame) {
  // The sheet itself is painted in here, so each page must call this before it draws wells or
  // further text, which would otherwise be covered.
  const auto page = [&picture](std::string_view title, std::string_view advice = {}, double drop = 0) {
    art::drawPanel(picture, sheet::kPanel, title);
    picture.text(advice, kAdvice.moved(0, drop), art::kNote.shrunk());
  };
  switch (frame) {
    case EDIT_TITLE: return page("題名", "作品一覧に載る題名です。");
    case EDIT_COMMENT: return page("コメント", "ねらいなどを書きます。投稿には2文字以上必要です。");
    case EDIT_MESSAGE: page("審査からのメッセージ"); return art::drawWell(picture, sheet::kContent);
    case EDIT_SEND:
      page("この作品を投稿しますか？", "審査中と入選後は、局面を編集できません。");
      picture.text("審査からのメッセージ", {26, 342, 428, 24}, art::kCaption);
      return art::drawWell(picture, kSendMessage);
    case EDIT_ANY_CHECK:
      page("作品のチェック");
      picture.text("余詰チェックは「作意手順」のメニューから行えます。", {26, 512, 428, 36}, art::kNote.shrunk());
      art::drawWell(picture, kCoins);
      return picture.text("詰コイン", kCoins.inset(16, 0), art::kNote);
    // The tabs end at 260 + 44 = 304, exactly where the advice normally starts. Dropping it by 6
    // puts it at 310 to 336, between the tabs and the entry at 342.
    case EDIT_PRE_DESCRIPTION: return page("", "解いた人が読む解説です。タグとは別に保存します。", 6);
    case Panel::kTagPage: return page("", "タグは4つまで選べます。解説とは別に保存します。", 6);
    // A frame without a case gets no sheet at all, so the panel looks closed there. A new page
    // needs its case here as well as its children.
    default: return;
  }
}

// The mode also picks the style: Lines wraps its text, Line does not.
EntryField& addEntry(Clip& panel, const Spot& spot, EntryField::Mode mode, std::size_t longest) {
  const TextStyle style = mode == EntryField::Mode::Lines ? art::kBody.wrapped() : art::kBody;
  return panel.add<EntryField>(spot, style, mode, art::drawEntry).limit(longest);
}

/// Adds the buttons that have no state, and then the first field.
EntryField& addButtonsAndName(Panel& panel, CreateMc& screen) {
  // This runs inside the initialiser of nameTxt, when the panel's later members are not bound yet.
  // Children may be added and may keep a reference to the panel, but nothing here may use those
  // members.
  panel.add<BtnCloseMc>({"btn_close_mc", art::closeBoxOf(sheet::kPanel), Frames::from(EDIT_TITLE)}, panel);
  panel.add<BtnCreateTitleMc>({"btn_create_title_mc", sheet::kOneAnswer, {EDIT_TITLE}}, screen);
  panel.add<BtnCreateCommentMc>({"btn_create_comment_save_mc", sheet::kOneAnswer, {EDIT_COMMENT}}, screen);
  panel.add<BtnNoMc>({"no", sheet::kAnswers.column(0, 2, 12), {EDIT_SEND}}, panel, art::secondary("やめる"));
  panel.add<BtnYesMc>({"yes", sheet::kAnswers.column(1, 2, 12), {EDIT_SEND}}, panel, art::primary("はい、投稿します"));
  panel.add<BtnGetCoinRootMc>({"btn_get_coin_root_mc", {304, 572, 144, 44}, {EDIT_ANY_CHECK}}, panel);
  // The two save buttons share a name and an action and differ in frame and label. The action is
  // not told which page it came from.
  panel.add<BtnPreDescriptionMc>({"btn_save_mc", sheet::kOneAnswer, {EDIT_PRE_DESCRIPTION}}, screen, "解説を保存");
  panel.add<BtnPreDescriptionMc>({"btn_save_mc", sheet::kOneAnswer, {Panel::kTagPage}}, screen, "タグを保存");
  return addEntry(panel, {"nameTxt", kNameEntry, {EDIT_TITLE}}, EntryField::Mode::Line, kLongestTitle);
}

}  // namespace

// Members are initialised in the order the header declares them, whatever the order here, so keep
// the two alike. check is declared ahead of checkbox_mc and is therefore already 0 when the box
// receives it. screen_ comes last, so the children are handed the constructor's own parameter, and
// those that take the panel must not use it while they are being built.
CreateTitleEditMc::CreateTitleEditMc(Seat seat, CreateMc& screen)
    : Screen(seat, drawPage),
      nameTxt(addButtonsAndName(*this, screen)),
      commentTxt(
          addEntry(*this, {"commentTxt", kCommentEntry, {EDIT_COMMENT}}, EntryField::Mode::Lines, kLongestComment)),
      messageTxt(add<ScrollText>({"messageTxt", {}, {EDIT_MESSAGE, EDIT_SEND}}, art::kBody.wrapped())
                     .hint("メッセージはありません。")),
      checkbox_mc(add<CheckBoxMc>({"checkbox_mc", kCheckBox, {EDIT_SEND}}, check, "Ralvent での出題は希望しない")),
      btn_description(add<BtnMoveDescriptionMc>(
          {"btn_description", kTabs.column(0, 2, 6), {EDIT_PRE_DESCRIPTION, kTagPage}}, *this)),
      btn_tag(add<BtnMoveTagMc>({"btn_tag", kTabs.column(1, 2, 6), {EDIT_PRE_DESCRIPTION, kTagPage}}, *this)),
      preDescriptionTxt(addEntry(*this, {"preDescriptionTxt", kDescriptionEntry, {EDIT_PRE_DESCRIPTION}},
                                 EntryField::Mode::Lines, kLongestDescription)),
      unit(addNumbered<TagUnit2>(kPreTagCount, {"unit", kFirstTag, {kTagPage}}, {0, 55}, *this)),
      coinTxt(
          add<TextField>({"coinTxt", {120, kCoins.y, 170, kCoins.h}, {EDIT_ANY_CHECK}}, art::kStrong.sized(19).shrunk())
              .affix("", " 枚")
              .hint("-")),
      btn_create_tumicheck(add<BtnCreateTumicheckMc>({"btn_create_tumicheck", kMateCheck, {EDIT_ANY_CHECK}}, *this)),
      btn_create_samecheck(add<BtnCreateSamecheckMc>({"btn_create_samecheck", kSameCheck, {EDIT_ANY_CHECK}}, *this)),
      alert_any_check_mc(add<AlertAnyCheckMc>({"alert_any_check_mc", kStageRect, {EDIT_ANY_CHECK}}, screen)),
      coin_window_mc(add<CoinWindowMc>({"coin_window_mc", kStageRect, {EDIT_ANY_CHECK}})),
      screen_(screen) {
  // Submitting the title field does the same as pressing its save button.
  nameTxt.onSubmit([&screen] { screen.onBtnCreateTitle(); });
  // One message field serves two pages whose wells differ, so it is placed anew on each frame
  // change. On the send page it becomes 408 by 124 at (36, 378), and on the message page 408 by
  // 236 at (36, 316).
  onEnter([this](int frame) {
    const Rect place = (frame == EDIT_SEND ? kSendMessage : sheet::kContent).inset(kWellPadding);
    messageTxt.moveTo(place.origin());
    messageTxt.resize(place.w, place.h);
  });
}

}  // namespace solvane
