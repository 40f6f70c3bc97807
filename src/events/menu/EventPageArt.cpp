/*
 * Lays out the event menu as five poster buttons over two frames, with the paging buttons and page
 * number on both. Each button type joins a Poster, which paints its face, to a callback that calls
 * one handler of EventPageMc. The frames named in a button's seat decide on which page it appears,
 * so turning the page only means showing another frame.
 */
#include "art/Panels.h"
#include "art/Pieces.h"
#include "events/menu/EventPageMc.h"

namespace solvane {
namespace {

// Rows start at y 148, 312 and 476. Each is 152 high in a step of 164, which leaves a gap of 12.
constexpr Rect place(int row) { return {16, 148.0 + 164 * row, 448, 152}; }

// Called like a function to paint a button's face. It ignores its last argument, so the face is
// the same whatever is passed there.
struct Poster {
  const char* emblem;
  const char* title;
  const char* note;
  // Last and with a default, so that posters which leave it out get the plain card.
  bool featured = false;

  void operator()(Picture& picture, Rect box, int) const {
    if (featured) {
      picture.rect(box, Paint(art::kVermilion, Color{0x922A1F}, Paint::Direction::Diagonal), art::kRadius);
    } else {
      art::drawCard(picture, box);
    }
    // Used for both the note and the arrow, which have to stand out from the vermilion of a
    // featured poster.
    const Color soft = featured ? art::kWhite : art::kSoft;
    art::drawTile(picture, Rect::around({62, box.center().y}, 88, 88), emblem);
    picture.text(title, {120, 26, 280, 40}, art::kTitle.sized(25).in(featured ? art::kWhite : art::kInk));
    picture.text(note, {120, 72, 290, 60}, art::kNote.in(soft).wrapped());
    art::drawIcon(picture, art::Icon::Next, {box.right() - 24, box.center().y}, soft, 22);
  }
};

// The callback keeps a reference to the menu, so the menu must outlive the button. It does as the
// parent that adds it, and the same goes for the button types below.
struct BtnEventFestivalMc : art::Button {
  BtnEventFestivalMc(Seat seat, EventPageMc& menu)
      : Button(seat,
               Poster{"祭", "Ralvent", "作品を続けて解くタイムアタック。\r速く解いてフラッグを取りましょう。", true},
               [&menu] { menu.onEventFestival(); }) {}
};

struct BtnColosseumMc : art::Button {
  BtnColosseumMc(Seat seat, EventPageMc& menu)
      : Button(seat, Poster{"闘", "コロッセオ", "階級ごとの、月々の成績と\rランキングを見られます。"},
               [&menu] { menu.onEventColosseum(); }) {}
};

struct BtnEventMvpplayerMc : art::Button {
  BtnEventMvpplayerMc(Seat seat, EventPageMc& menu)
      : Button(seat, Poster{"誉", "MVPプレイヤー", "その月にいちばん活躍した\rプレイヤーたちです。"},
               [&menu] { menu.onEventMvpplayer(); }) {}
};

struct BtnDesignateMc : art::Button {
  BtnDesignateMc(Seat seat, EventPageMc& menu)
      : Button(seat, Poster{"題", "指定創作", "お題と、それに沿った作品を\r見られます。"},
               [&menu] { menu.onEventDesignate(); }) {}
};

struct BtnPrizeMc : art::Button {
  BtnPrizeMc(Seat seat, EventPageMc& menu)
      : Button(seat, Poster{"賞", "入賞作品", "お題ごとに選ばれた作品を\r見られます。"},
               [&menu] { menu.onEventPrize(); }) {}
};

// Page 1 is frame 2 and page 2 is frame 3.
const Frames kBothPages{EventPageMc::FirstPage, EventPageMc::SecondPage};

}  // namespace

EventPageMc::EventPageMc(Seat seat)
    : PagedScreen(seat, art::onFrames(kBothPages, [](Picture& picture, Rect) { art::drawBacking(picture); })),
      page_mc(add<PageNumber>({"page_mc", pagingBox(0), kBothPages})) {
  // Fixed, as the menu is not loaded from a server. Another page of buttons needs a higher number
  // here, a frame of its own and a case in showPage().
  maxpage = 2;
  add<BtnEventFestivalMc>({"btn_event_festival_mc", place(0), {FirstPage}}, *this);
  add<BtnColosseumMc>({"btn_colosseum_mc", place(1), {FirstPage}}, *this);
  add<BtnEventMvpplayerMc>({"btn_event_mvpplayer_mc", place(2), {FirstPage}}, *this);
  // Rows count from 0 again, as the buttons of the two pages are never on the same frame.
  add<BtnDesignateMc>({"btn_designate_mc", place(0), {SecondPage}}, *this);
  add<BtnPrizeMc>({"btn_prize_mc", place(1), {SecondPage}}, *this);
  add<BtnNormalBackMc>({"btn_back_mc", pagingBox(-1), kBothPages}, *this);
  add<BtnNormalNextMc>({"btn_next_mc", pagingBox(1), kBothPages}, *this);
}

}  // namespace solvane
