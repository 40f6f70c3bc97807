/*
 * Builds the tag picker out of a name strip, three sort tabs, a grid of tags, the paging and a
 * button that takes the tag off. The strip is a clip of its own with its own handlers, and reaches
 * the list through a reference to the picker. It has two frames: one offers registering as well as
 * searching, and the other gives that room to the input.
 */
#include "art/Panels.h"
#include "browse/panel/ListArt.h"
#include "browse/tags/SettingTagWindow.h"
#include "browse/tags/TagGrid.h"
#include "shell/SolvaneConst.h"
#include "shell/common/Buttons.h"

namespace solvane {
namespace {

using art::Button;
using art::Icon;

constexpr Rect kPanel{8, 92, 464, 626};
constexpr Rect kNameStrip{20, 144, 440, 44};
constexpr Rect kSorts{20, 196, 440, 44};
constexpr Rect kFirstLine{20, 250, 440, 46};
constexpr double kRowGap = 5;
constexpr Rect kPaging{20, 663, 440, 44};
constexpr Rect kLoadNote{20, 300, 440, 104};
// Stands beside the panel's title: it ends at 97 + 42 = 139, above the name strip at 144.
constexpr Rect kClear{20, 97, 92, 42};

// Within the name strip.
constexpr Rect kInput{0, 0, 252, 44};
// Covers the input and the register button together, as that button ends at 258 + 88 = 346. The
// search button at 352 therefore stays where it is on both frames.
constexpr Rect kWideInput{0, 0, 346, 44};
constexpr Rect kRegister{258, 0, 88, 44};
constexpr Rect kSearch{352, 0, 88, 44};

// Holds the strip by reference, so the strip must live at least as long as its button.
struct BtnCreateTagMc : Button {
  BtnCreateTagMc(Seat seat, RegistTagMc& strip)
      : Button(seat, art::secondary("登録", Icon::Plus), [&strip] { strip.onCreateTag(); }) {}
};

struct BtnSearchSortTagMc : Button {
  BtnSearchSortTagMc(Seat seat, RegistTagMc& strip)
      : Button(seat, art::filled("検索", Icon::Search), [&strip] { strip.onBtnTagSearch(); }) {}
};

struct BtnSortFreMc : Button {
  BtnSortFreMc(Seat seat, SettingTagWindow& picker)
      : Button(seat, art::tab("よく使う順"), [&picker] { picker.onSortFre(); }) {}
};

struct BtnSortNumberMc : Button {
  BtnSortNumberMc(Seat seat, SettingTagWindow& picker)
      : Button(seat, art::tab("番号順"), [&picker] { picker.onSortNumber(); }) {}
};

struct BtnSortMojiMc : Button {
  BtnSortMojiMc(Seat seat, SettingTagWindow& picker)
      : Button(seat, art::tab("文字順"), [&picker] { picker.onSortMoji(); }) {}
};

struct BtnTagDeleteMc : Button {
  BtnTagDeleteMc(Seat seat, SettingTagWindow& picker)
      : Button(seat, art::secondary("外す", Icon::Trash), [&picker] { picker.onTagDelete(); }) {}
};

void drawPicker(Picture& picture, Rect) {
  art::drawScrim(picture);
  art::drawPanel(picture, kPanel, "タグを選ぶ");
}

}  // namespace

RegistTagMc::RegistTagMc(Seat seat, SettingTagWindow& picker)
    : AppClip(seat),
      tagInputTxt(add<EntryField>({"tagInputTxt", kInput}, art::kBody, EntryField::Mode::Line, art::drawEntry)),
      picker_(picker) {
  // Submitting the field searches; registering has its own button, so submitting alone creates no
  // tag.
  tagInputTxt.onSubmit([this] { onBtnTagSearch(); }).hint("タグの名前");
  add<BtnCreateTagMc>({"btn_create_tag_mc", kRegister, {SearchAndRegister}}, *this);
  add<BtnSearchSortTagMc>({"btn_search_tag_mc", kSearch}, *this);
  // Runs on entering a frame, and has to give back the narrow width as well as set the wide one,
  // since the strip can go either way between openings.
  onEnter([this](int frame) { tagInputTxt.resize((frame == SearchOnly ? kWideInput : kInput).w, kInput.h); });
}

// The strip receives *this while the picker is still being built. Its constructor just stores the
// reference, and must not read the picker's members, which come into being after it.
SettingTagWindow::SettingTagWindow(Seat seat)
    : PagedScreen(seat, art::onFrames({Shown}, drawPicker)),
      regist_tag_mc(add<RegistTagMc>({"regist_tag_mc", kNameStrip, {Shown}}, *this)),
      btn_sort_fre_mc(add<BtnSortFreMc>({"btn_sort_fre_mc", kSorts.column(0, 3, kRowGap), {Shown}}, *this)),
      btn_sort_number_mc(add<BtnSortNumberMc>({"btn_sort_number_mc", kSorts.column(1, 3, kRowGap), {Shown}}, *this)),
      btn_sort_moji_mc(add<BtnSortMojiMc>({"btn_sort_moji_mc", kSorts.column(2, 3, kRowGap), {Shown}}, *this)),
      units(addTagGrid(*this, SolvaneConst::PER_PAGE_TAGLIST, kFirstLine, kRowGap, {Shown})),
      emptyTxt(addEmptyNote(*this, "タグが見つかりません")),
      page_mc(add<PageNumber>({"page_mc", pagingBox(0, kPaging), {Shown}})),
      load_note_mc(add<PageLoadNote>({"load_note_mc", kLoadNote, {Shown}}, *this)),
      btn_tag_delete_mc(add<BtnTagDeleteMc>({"btn_tag_delete_mc", kClear, {Shown}}, *this)) {
  // The paging buttons differ in the step given to pagingBox(), from ten back to ten on; the page
  // number uses step 0.
  add<BtnNormalTenBackMc>({"btn_normal_ten_back_mc", pagingBox(-10, kPaging), {Shown}}, *this);
  add<BtnNormalBackMc>({"btn_normal_back_mc", pagingBox(-1, kPaging), {Shown}}, *this);
  add<BtnNormalNextMc>({"btn_normal_next_mc", pagingBox(1, kPaging), {Shown}}, *this);
  add<BtnNormalTenNextMc>({"btn_normal_ten_next_mc", pagingBox(10, kPaging), {Shown}}, *this);
  add<BtnCloseMc>({"btn_close_mc", art::closeBoxOf(kPanel), {Shown}}, *this);
}

}  // namespace solvane
