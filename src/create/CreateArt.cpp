/*
 * Lays out the screen on which problems are listed, edited and sent: it holds the places, the
 * button faces, the drawing functions and the CreateMc constructor that puts them together. A
 * child is seated with a name, a place and the views it belongs to (List, Detail, Editor), so one
 * screen object serves all three views. The buttons defined here carry little logic beyond small
 * guards, and a press goes on to a handler of CreateMc or of the editor board. Where children
 * overlap, the one added later lies on top, so the order of the add calls matters.
 */
#include <ranges>

#include "art/Boards.h"
#include "art/Effects.h"
#include "art/Panels.h"
#include "create/CreateMc.h"
#include "create/detail/DetailControls.h"
#include "create/editor/CreatePieces.h"
#include "create/editor/KomaRollMc.h"
#include "create/editor/ShogibanCreateMc.h"
#include "create/list/AuthorIntroMc.h"
#include "create/list/ConfirmCreateUpMc.h"
#include "create/list/CreateTutorialMc.h"
#include "create/list/CreateUnitMc.h"
#include "create/panel/CreateTitleEditMc.h"
#include "create/sakui/SakuiMc.h"
#include "shell/board/BoardDesign.h"
#include "shell/board/PieceSet.h"
#include "shell/common/NoticeMc.h"

namespace solvane {
namespace {

using art::Button;
using art::Icon;
using State = art::ButtonLook::State;

// The list

constexpr Rect kFirstRow{12, 198, 456, 68};
// Rows are 68 high, so a step of 74 leaves a gap of 6: the second row starts at 198 + 74 = 272.
constexpr Point kRowStep{0, 74};
// The two buttons share the width of a row: one runs from 12 to 304, and after a gap of 8 the
// other runs from 312 to 468, where the rows end too.
constexpr Rect kNewButton{12, 142, 292, 48};
constexpr Rect kIntroButton{312, 142, 156, 48};

struct BtnCreateNextMc : PagingButton {
  BtnCreateNextMc(Seat seat, CreateMc& screen)
      : PagingButton(seat, screen, 1, [&screen] { screen.onBtnPagingNextClick(); }) {}
};

struct BtnCreateBackMc : PagingButton {
  BtnCreateBackMc(Seat seat, CreateMc& screen)
      : PagingButton(seat, screen, -1, [&screen] { screen.onBtnPagingBackClick(); }) {}
};

struct PageCreateMc : PageIndicator {
  using PageIndicator::PageIndicator;
};

struct BtnReloadCreateMc : Button {
  BtnReloadCreateMc(Seat seat, CreateMc& screen)
      : Button(seat, art::bare(Icon::Reload), [&screen] { screen.onBtnReloadCreate(); }) {}
};

/// Out of view while a request of the screen is out, since it would do nothing until its reply or the time-out.
struct BtnNewCreateMc : Button {
  // The press handler captures the parameter `screen`, because the Button base is built before
  // `screen_` is set. It tests loadingFlg itself, so a press that still arrives during a request
  // does nothing.
  BtnNewCreateMc(Seat seat, CreateMc& screen)
      : Button(seat, draw,
               [&screen] {
                 if (!screen.loadingFlg) screen.onBtnNewCreate();
               }),
        screen_(screen) {}

  bool isHeldBack() const override { return screen_.loadingFlg; }

  // Frame Enabled offers a new problem, any other frame offers more slots, marked with a coin. The
  // press handler does not look at the frame, so both faces lead to onBtnNewCreate.
  static void draw(Picture& picture, Rect area, int frame) {
    art::drawButton(
        picture, area,
        frame == Enabled ? art::primary("新規作成", Icon::Plus) : art::filled("創作枠を増やす", Icon::Coin));
  }

 private:
  const CreateMc& screen_;
};

/// Takes no press while it is locked: an editor that opened empty would overwrite the introduction.
struct BtnIntroCreateMc : Button {
  BtnIntroCreateMc(Seat seat, CreateMc& screen)
      : Button(seat, art::secondary("作者紹介", Icon::Person).withStates({State::Normal, State::Locked}),
               [&screen] { screen.onIntroCreate(); }) {
    // Set anew at each frame entered, so the button takes presses again once it leaves Disabled.
    onEnter([this](int frame) { passive = frame == Disabled; });
  }
};

// The detail. The edit panel covers the board and the column beside it, and leaves the buttons that open it free.

constexpr Rect kHeadline{12, 140, 456, 54};
constexpr Rect kBoardCard{12, 254, 300, 348};
/// Set off a little, because the counts would hide pieces this small.
constexpr Rect kDetailCounts = kStageRect.moved(3, 8);
// The lower edge is stacked closely: the board card ends at 254 + 348 = 602, the guide line takes
// 606 to 640, and the two buttons below it take 644 to 692. A taller card or guide would run into
// the next one.
constexpr Rect kGuide{12, 606, 456, 34};
constexpr Rect kDetailBack{12, 644, 132, 48};
constexpr Rect kSend{152, 644, 316, 48};

// The index runs from 0 to 3, for title, comment, message and check. The row ends at 202 + 44 =
// 246, just above the board card at 254.
constexpr Rect pageButton(int index) { return Rect{12, 202, 456, 44}.column(index, 4, 6); }
// The column beside the board card, which ends at 312. It runs from 320 to 468, flush with the
// headline, and also holds items that are no buttons: from the top the scene button, the edit
// note, the progress button, a heading and the two check boxes.
constexpr Rect sideButton(double top, double height) { return {320, top, 148, height}; }

struct BtnCreateTitleEditMc : Button {
  BtnCreateTitleEditMc(Seat seat, CreateMc& screen)
      : Button(seat, art::secondary("題名"), [&screen] { screen.onBtnCreateTitleEdit(); }) {}
};

struct BtnCreateCommentEditMc : MarkedButton {
  BtnCreateCommentEditMc(Seat seat, CreateMc& screen)
      : MarkedButton(seat, art::secondary("コメント"), Icon::Check, [&screen] { screen.onBtnCreateCommentEdit(); }) {}
};

struct BtnCreateMessageMc : MarkedButton {
  BtnCreateMessageMc(Seat seat, CreateMc& screen)
      : MarkedButton(seat, art::secondary("メッセージ"), Icon::Comment, [&screen] { screen.onBtnCreateMessage(); }) {}
};

struct BtnCreateCheckMc : Button {
  BtnCreateCheckMc(Seat seat, CreateMc& screen)
      : Button(seat, art::secondary("チェック"), [&screen] { screen.onBtnCreateAnyCheck(); }) {}
};

struct BtnCreateSceneEditMc : Button {
  BtnCreateSceneEditMc(Seat seat, CreateMc& screen)
      : Button(seat, art::filled("局面を編集", Icon::Edit).withStates({State::Normal, State::Locked}), [this, &screen] {
          // The locked look does not stop a press here, so the frame is tested when the press
          // comes. In any frame but Enabled the press is ignored.
          if (currentFrame() == Enabled) screen.onBtnCreateSceneEdit();
        }) {}
};

struct BtnCreateProgressMc : MarkedButton {
  BtnCreateProgressMc(Seat seat, CreateMc& screen)
      : MarkedButton(seat, art::filled("作意手順", Icon::Play), Icon::Check, [&screen] { screen.onCreateProgress(); }) {
  }
};

void drawDetail(Picture& picture) {
  art::drawCard(picture, kHeadline);
  art::drawCard(picture, kBoardCard);
  // The heading takes 472 to 500 and belongs to the two check boxes below it, at 504 and 556. The
  // second ends at 602, level with the board card, so these heights have to change together.
  art::drawHeading(picture, sideButton(472, 28), "投稿後の希望");
}

// Trays and squares come from kCreateDetailLayout, the same layout that detail_counts_mc gets, so
// the drawn board and the counts agree on where a hand lies.
void drawDetailBoard(Picture& picture, Rect, int design) {
  art::drawHandTray(picture, kCreateDetailLayout.handRow(true), design, "");
  art::drawBoard(picture, kCreateDetailLayout.squares(), design);
  art::drawHandTray(picture, kCreateDetailLayout.handRow(false), design);
}

// The editor

constexpr Rect kEditorTitle{72, 86, 272, 48};
constexpr Rect kEditorBack{352, 89, 124, 42};
/// In the button's own coordinates: all that shows of it at its place, and nothing once it is moved away.
constexpr Rect kSaveFace{42, 89, 57, 42};

// Ignores the area it is given: the button is seated with a width and height of 0, and its face is
// painted at the fixed kSaveFace instead.
void drawSaveButton(Picture& picture, Rect, int) { art::drawButton(picture, kSaveFace, art::primary("保存")); }

/// It fills the first king's slot in the defender's hand, the one spot there that no piece ever covers.
struct KomadaiForceMc : Button {
  KomadaiForceMc(Seat seat, ShogibanCreateMc& board) : Button(seat, draw, [&board] { board.komadaiForce(); }) {}

  // The plate is inset by 2 to stay clear of the slot's edges, while the text is set in the full
  // area. The "\r" splits the label into two lines.
  static void draw(Picture& picture, Rect area, int) {
    art::drawButton(picture, area.inset(2), art::secondary(""));
    picture.text("駒箱へ\r戻す", area, art::kChipText.sized(12).in(art::kIndigo).middle().spaced(1.25));
  }
};

ShogibanCreateMc& addEditorBoard(CreateMc& screen) {
  // The board comes first, because the button needs a reference to it and has to lie above it to
  // be seen. The screen keeps both; the caller gets the board alone.
  auto& board = screen.add<ShogibanCreateMc>({"shogiban_create_mc", {}, {CreateMc::Editor}}, screen);
  const Rect slot = kEditorLayout.handSlot(SolvaneConst::KOMA_KIND_GYOKU, true);
  screen.add<KomadaiForceMc>({"komadai_force_mc", slot, {CreateMc::Editor}}, board);
  return board;
}

/// The lowest number lies on top, so that it is the one taken from a pile in a hand.
Numbered<KomaAllForCreateMc> addEditorPieces(CreateMc& screen) {
  std::vector<std::reference_wrapper<KomaAllForCreateMc>> backToFront;
  // Counts down from kPieceCount to 1, so piece 1 is added last and ends up in front. The number
  // also goes into the name, from "kca1" upward.
  for (int number = kPieceCount; number >= 1; --number) {
    backToFront.emplace_back(
        screen.add<KomaAllForCreateMc>({"kca" + std::to_string(number), {}, {CreateMc::Editor}}, screen));
  }
  Numbered<KomaAllForCreateMc> pieces;
  // Reversed, the pieces are appended from number 1 upward. Without this the collection would run
  // backward and a lookup by number would find another piece.
  for (KomaAllForCreateMc& piece : backToFront | std::views::reverse) pieces.append(piece);
  return pieces;
}

/// On the detail and on the editor, where it has to say that the edits are dropped.
struct BtnCreateListBackMc : Button {
  // Starts with an empty painter, since its look depends on the view. The handler registered here
  // sets place, size and look together each time the screen enters a view, so one button serves
  // both the detail and the editor.
  BtnCreateListBackMc(Seat seat, CreateMc& screen) : Button(seat, Painter{}, [&screen] { screen.onBtnBackClick(); }) {
    screen.onEnter([this](int view) {
      // Any view other than Editor gets the detail's place and look. That includes the list, where
      // it makes no difference because the button is not seated there.
      const Rect place = view == CreateMc::Editor ? kEditorBack : kDetailBack;
      moveTo(place.origin());
      resize(place.w, place.h);
      setLook(view == CreateMc::Editor ? art::secondary("保存せず戻る") : art::secondary("一覧へ", Icon::Back));
    });
  }
};

void drawScreen(Picture& picture, Rect, int frame) {
  // The backing is drawn for every view but Hidden. The cards are drawn after it, or it would
  // cover them, and belong to the detail alone.
  if (frame != CreateMc::Hidden) art::drawBacking(picture);
  if (frame == CreateMc::Detail) drawDetail(picture);
}

Numbered<CreateUnitMc> addList(CreateMc& screen) {
  const Frames list{CreateMc::List};
  screen.add<BtnReloadCreateMc>({"btn_reload_create_mc", art::kTitleRightButton, list}, screen);
  // pagingBox takes the page step as its key: -10 and 10 for the long steps, -1 and 1 for the
  // short ones. Box 0 is left for page_mc, which the constructor adds.
  screen.add<BtnNormalTenBackMc>({"btn_normal_ten_back_mc", pagingBox(-10), list}, screen);
  screen.add<BtnCreateBackMc>({"btn_create_back_mc", pagingBox(-1), list}, screen);
  screen.add<BtnCreateNextMc>({"btn_create_next_mc", pagingBox(1), list}, screen);
  screen.add<BtnNormalTenNextMc>({"btn_normal_ten_next_mc", pagingBox(10), list}, screen);
  return screen.addNumbered<CreateUnitMc>(CreateMc::PER_PAGE, {"unit", kFirstRow, list}, kRowStep, screen);
}

}  // namespace

// Members are initialised in the order in which the class declares them, whatever the order
// written here, and that order also decides what lies on top. shogiban_create_mc has to come
// before koma_roll_mc, which takes a reference to it. Panels that fill the stage, such as
// author_intro_mc, have to follow the children they cover. Children receive `*this` while the
// screen is still being built, so their constructors may keep the reference but must not read
// members that are initialised later.
CreateMc::CreateMc(Seat seat)
    : PagedScreen(seat, drawScreen),
      unit(addList(*this)),
      page_mc(add<PageCreateMc>({"page_mc", pagingBox(0), {List}}, *this)),
      load_note_mc(add<PageLoadNote>({"load_note_mc", kListLoadNote, {List}}, *this)),
      btn_new_create_mc(add<BtnNewCreateMc>({"btn_new_create_mc", kNewButton, {List}}, *this)),
      btn_intro_create_mc(add<BtnIntroCreateMc>({"btn_intro_create_mc", kIntroButton, {List}}, *this)),
      idTxt(add<TextField>({"idTxt", {28, 140, 120, 54}, {Detail}}, art::kTitle.shrunk()).affix("No.")),
      guideTxt(add<TextField>({"guideTxt", kGuide, {Detail}}, art::kNote.centered().shrunk())),
      editNoteTxt(add<TextField>({"editNoteTxt", sideButton(312, 64).inset(2, 0), {Detail}},
                                 art::kCaption.wrapped().spaced(1.4))),
      create_detail_status_mc(
          add<CreateDetailStatusMc>({"create_detail_status_mc", {313, 145, 150, 44}, {Detail}}, *this)),
      fesng_mc(add<FesngMc>({"fesng_mc", {180, 154, 124, 26}, {Detail}})),
      btn_create_title_edit_mc(add<BtnCreateTitleEditMc>({"btn_create_title_edit_mc", pageButton(0), {Detail}}, *this)),
      btn_create_comment_mc(add<BtnCreateCommentEditMc>({"btn_create_comment_mc", pageButton(1), {Detail}}, *this)),
      btn_create_message_mc(add<BtnCreateMessageMc>({"btn_create_message_mc", pageButton(2), {Detail}}, *this)),
      btn_create_check_mc(add<BtnCreateCheckMc>({"btn_create_check_mc", pageButton(3), {Detail}}, *this)),
      btn_create_scene_edit_mc(
          add<BtnCreateSceneEditMc>({"btn_create_scene_edit_mc", sideButton(256, 52), {Detail}}, *this)),
      btn_create_progress(add<BtnCreateProgressMc>({"btn_create_progress", sideButton(388, 52), {Detail}}, *this)),
      check_priority_mc(add<CheckPriorityMc>({"check_priority_mc", sideButton(504, 46), {Detail}}, *this)),
      check_return_mc(add<CheckReturnMc>({"check_return_mc", sideButton(556, 46), {Detail}}, *this)),
      btn_create_send_mc(add<BtnCreateSendMc>({"btn_create_send_mc", kSend, {Detail}}, *this)),
      shogiban_design_detail_mc(add<BoardArt>({"shogiban_design_detail_mc", kStageRect, {Detail}}, drawDetailBoard)),
      kma(addPieces<KomaAllForCreateDetailMc>(*this, "kma", {Detail}, *this)),
      detail_counts_mc(add<HandCounts>({"detail_counts_mc", kDetailCounts, {Detail}}, kCreateDetailLayout)),
      shogiban_create_mc(addEditorBoard(*this)),
      kca(addEditorPieces(*this)),
      selection_mc(add<SelectionCreateMc>({"selection_mc", {}, {Editor}}, *this)),
      editor_counts_mc(add<HandCounts>({"editor_counts_mc", kStageRect, {Editor}}, kEditorLayout)),
      koma_roll_mc(add<KomaRollMc>({"koma_roll_mc", {}, {Editor}}, shogiban_create_mc)),
      titleTxt(add<TextField>({"titleTxt", kEditorTitle, {Editor}}, art::kTitle.sized(18).centered())),
      btn_create_save_mc(add<BtnCreateSaveMc>(
          {"btn_create_save_mc", {ShogibanCreateMc::kSaveButtonX, 0, 0, 0}, {Editor}}, *this, Painter{drawSaveButton})),
      create_list_back_mc(add<BtnCreateListBackMc>({"create_list_back_mc", kDetailBack, {Detail, Editor}}, *this)),
      create_title_edit_mc(add<CreateTitleEditMc>({"create_title_edit_mc", kStageRect, {Detail}}, *this)),
      alert_ready_check_mc(
          add<NoticeMc>({"alert_ready_check_mc", {}, {Detail}}, "初形で玉に王手がかかっています", Icon::Warning)),
      sakui_mc(add<SakuiMc>({"sakui_mc", {}, {Detail}}, *this)),
      author_intro_mc(add<AuthorIntroMc>({"author_intro_mc", kStageRect, {List}}, *this)),
      confirm_create_up_mc(add<ConfirmCreateUpMc>({"confirm_create_up_mc", kStageRect, {List}}, *this)),
      create_tutorial_mc(add<CreateTutorialMc>({"create_tutorial_mc", kStageRect, {List}})) {
  // Called in the body, when the rows in `unit` and the other children exist.
  noteStandsFor(unit);
  maxpage = 0;
}

}  // namespace solvane
