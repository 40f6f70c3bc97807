/*
 * Builds and draws the screen with a work's description and the editor that opens over it. The
 * panel holds two tabs for whose text is read, an edit tab, a like and a request button with their
 * counts, and the notices; the tabs and marks only call handlers of DescriptionMc, which decides
 * what happens. Both painters run on Shown alone, while the notices are free of the frame.
 */
#include "art/Effects.h"
#include "art/Panels.h"
#include "browse/description/DescriptionEditMc.h"
#include "browse/description/DescriptionMc.h"
#include "browse/panel/ListArt.h"
#include "shell/common/Buttons.h"
#include "shell/common/NoticeMc.h"

namespace solvane {
namespace {

using art::Icon;
using State = art::ButtonLook::State;

// Three blocks stack inside the screen band: the tabs at 146 to 192, the page at 202 to 624 and
// the marks at 634 to 686, clear of the news line at 696.8.
constexpr Rect kTabs{12, 146, 456, 46};
constexpr Rect kPage{12, 202, 456, 422};
constexpr Rect kMarks{12, 634, 456, 52};
// Ends at 384 + 92 = 476, as kTitleRightButton does, but is wider to hold a word beside the icon.
constexpr Rect kEdit{384, 88, 92, 44};
constexpr double kGap = 8;

// Starts at 52, where the title text does, and so clears the back button, which ends at 48.
constexpr Rect kEditorBand{52, 86, 428, 48};
constexpr Rect kEditorAdvice{16, 142, 448, 52};
constexpr Rect kEditorSave{120, 634, 240, 52};
/// In characters; the server refuses a longer one.
constexpr std::size_t kLongestDescription = 4000;

// Shared by the two reading tabs, so that they look alike; the edit tab has a bare look of its
// own.
art::ButtonLook textTab(std::string label) {
  return art::tab(std::move(label)).withStates({State::Selected, State::Normal});
}

struct TabDescriptionAuthorMc : DescriptionTab {
  TabDescriptionAuthorMc(Seat seat, DescriptionMc& panel)
      : DescriptionTab(seat, textTab("作者の解説"), [&panel] { panel.onTabDescriptionAuthor(); }) {}
};

struct TabDescriptionAdminMc : DescriptionTab {
  TabDescriptionAdminMc(Seat seat, DescriptionMc& panel)
      : DescriptionTab(seat, textTab("管理人の解説"), [&panel] { panel.onTabDescriptionAdmin(); }) {}
};

struct TabDescriptionEditMc : DescriptionTab {
  TabDescriptionEditMc(Seat seat, DescriptionMc& panel)
      : DescriptionTab(seat, art::bare(Icon::Edit, "編集"), [&panel] { panel.onEdit(); }) {}
};

// The two labels stand for before and after: いいね while the mark can be given, いいね済み once it has
// been.
struct TabDescriptionGoodMc : DescriptionMarkTab {
  TabDescriptionGoodMc(Seat seat, DescriptionMc& panel)
      : DescriptionMarkTab(seat, "goodCountTxt", {Icon::Heart, "いいね", "いいね済み"}, [&panel] { panel.onGood(); }) {}
};

struct TabDescriptionRequestMc : DescriptionMarkTab {
  TabDescriptionRequestMc(Seat seat, DescriptionMc& panel)
      : DescriptionMarkTab(seat, "requestCountTxt", {Icon::Comment, "解説リクエスト", "リクエスト済み"},
                           [&panel] { panel.onRequest(); }) {}
};

// The seat has a name but no frames, unlike the {Shown} given to the other children, so a notice
// is not bound to its holder being shown.
Clip& addNotice(Clip& holder, std::string name, std::string text, Icon icon) {
  return holder.add<NoticeMc>({std::move(name)}, std::move(text), icon);
}

void drawPanel(Picture& picture, Rect) {
  art::drawBacking(picture);
  art::drawTitleBand(picture);
  picture.text("解説", art::kTitleText, art::kTitle.centered());
  art::drawCard(picture, kPage);
}

void drawEditor(Picture& picture, Rect) {
  art::drawBacking(picture);
  // Covers the edit tab, which would start the text afresh, and leaves the panel's back button as the way out.
  art::drawTitleBand(picture, kEditorBand);
  picture.text("解説の編集", art::kTitleText, art::kTitle.centered());
  picture.text("作品のねらいや見どころを書きましょう。\r保存すると、ほかの人も読めるようになります。", kEditorAdvice,
               art::kNote.middle());
}

}  // namespace

// Its notices show on both frames: the editor closes as they start.
DescriptionEditMc::DescriptionEditMc(Seat seat)
    : Screen(seat, art::onFrames({Shown}, drawEditor)),
      descriptionTxt(add<EntryField>({"descriptionTxt", kPage, {Shown}}, art::kBody.wrapped(), EntryField::Mode::Lines,
                                     art::drawEntry)),
      effect_save_mc(addNotice(*this, "effect_save_mc", "解説を保存しました", Icon::Check)),
      effect_unsave_mc(addNotice(*this, "effect_unsave_mc", "保存できませんでした", Icon::Warning)) {
  // Stops the entry at the server's own limit, so that length is no reason for a refused save.
  descriptionTxt.limit(kLongestDescription);
  add<BtnCreateSaveMc>({"btn_create_save_mc", kEditorSave, {Shown}}, *this, art::primary("保存"));
}

// The order of the children matters: the editor comes after the tabs, text and marks it covers,
// then the notices, and btn_back_mc last, so that it can still be pressed while the editor fills
// kStageRect.
DescriptionMc::DescriptionMc(Seat seat)
    : Screen(seat, art::onFrames({Shown}, drawPanel)),
      tab_description_author_mc(
          add<TabDescriptionAuthorMc>({"tab_description_author_mc", kTabs.column(0, 2, kGap), {Shown}}, *this)),
      tab_description_admin_mc(
          add<TabDescriptionAdminMc>({"tab_description_admin_mc", kTabs.column(1, 2, kGap), {Shown}}, *this)),
      descriptionTxt(add<ScrollText>({"descriptionTxt", kPage.inset(16, 14), {Shown}}, art::kBody.wrapped())),
      emptyTxt(addEmptyNote(*this, "解説はまだありません")),
      tab_description_good_mc(
          add<TabDescriptionGoodMc>({"tab_description_good_mc", kMarks.column(0, 2, kGap), {Shown}}, *this)),
      tab_description_request_mc(
          add<TabDescriptionRequestMc>({"tab_description_request_mc", kMarks.column(1, 2, kGap), {Shown}}, *this)),
      tab_description_edit_mc(add<TabDescriptionEditMc>({"tab_description_edit_mc", kEdit, {Shown}}, *this)),
      description_edit_mc(add<DescriptionEditMc>({"description_edit_mc", kStageRect, {Shown}})),
      effect_good_mc(addNotice(*this, "effect_good_mc", "いいねを送りました", Icon::Heart)),
      effect_request_mc(addNotice(*this, "effect_request_mc", "解説をリクエストしました", Icon::Comment)),
      effect_error_mc(addNotice(*this, "effect_error_mc", "送信できませんでした", Icon::Warning)) {
  add<BtnBackMc3>({"btn_back_mc", art::kTitleLeftButton, {Shown}}, *this);
}

}  // namespace solvane
