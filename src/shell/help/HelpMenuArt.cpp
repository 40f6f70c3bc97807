#include <array>

#include "art/Panels.h"
#include "shell/Solvane.h"
#include "shell/coins/CoinButtons.h"
#include "shell/coins/CoinWindowMc.h"
#include "shell/common/Buttons.h"
#include "shell/help/HelpMenuListMc.h"
#include "shell/help/HelpMenuMc.h"
#include "shell/help/LinkButtons.h"
#include "shell/help/PageView.h"
#include "shell/help/SampleRow.h"

namespace solvane {
namespace {

using art::Button;
using art::Icon;

constexpr Rect kPullDown{8, 88, 96, 44};
constexpr Rect kSheet{6, 140, 468, 500};
constexpr Rect kPage{20, 146, 440, 488};
constexpr double kBlockGap = 13;
constexpr Rect kBack{8, 646, 104, 44};
constexpr Rect kNext{368, 646, 104, 44};
constexpr Rect kTopic{116, 646, 248, 22};
constexpr Rect kPageNumber{116, 668, 248, 22};

// Within the room that a page leaves for its clips.
constexpr Rect kLoneButton{110, 0, 220, 48};
constexpr Rect kFirstLink{0, 0, 200, 48};
constexpr double kLinkPitch = 56;
constexpr std::array kLinkNotes{"専門誌のサイト（外部）", "バックナンバー（外部）", "愛好家の交流の場（外部）",
                                "サーバーのリンク集", "このアプリの案内"};

const Frames kOpen = Frames::from(Screen::Shown);

constexpr Rect linkRow(int index) { return kFirstLink.moved(0, index * kLinkPitch); }

struct HelpPullDownMc : Button {
  HelpPullDownMc(Seat seat, HelpMenuMc& help)
      : Button(seat, art::secondary("目次", Icon::Down), [&help] { help.onHelpMenu(); }) {}
};

struct BtnHelpBackMc : Button {
  BtnHelpBackMc(Seat seat, HelpMenuMc& help)
      : Button(seat, art::secondary("前へ", Icon::Back), [&help] { help.onBtnBackClick(); }) {}
};

struct BtnHelpNextMc : Button {
  BtnHelpNextMc(Seat seat, HelpMenuMc& help)
      : Button(seat, art::filled("次へ", Icon::Next), [&help] { help.onBtnNextClick(); }) {}
};

void drawBook(Picture& picture, int page, int topic) {
  art::drawCard(picture, kSheet);
  picture.text(topic > 0 ? helpTopicTitle(topic) : "はじめに", kTopic,
               art::kNote.heavy().in(art::kIndigo).centered().shrunk());
  picture.text(std::to_string(page - 1) + " / " + std::to_string(SolvaneConst::PAGE_CNT_HELP - 1), kPageNumber,
               art::kNote.centered());
}

void drawLinkNotes(Picture& picture, Rect) {
  for (int row = 0; row < std::ssize(kLinkNotes); ++row) {
    picture.text(kLinkNotes[row], linkRow(row).moved(kFirstLink.w + 14, 0), art::kNote.in(art::kInk));
  }
}

}  // namespace

HelpMenuMc::HelpMenuMc(Seat seat)
    : HeaderMenu(seat, "ヘルプ", [this](Picture& picture, Rect, int page) { drawBook(picture, page, topic()); }),
      page_mc(add<help::PageView>({"page_mc", kPage, kOpen}, kBlockGap)),
      btn_help_pulldown_mc(add<HelpPullDownMc>({"btn_help_pulldown_mc", kPullDown, kOpen}, *this)),
      btn_help_back_mc(add<BtnHelpBackMc>({"btn_help_back_mc", kBack, kOpen}, *this)),
      btn_help_next_mc(add<BtnHelpNextMc>({"btn_help_next_mc", kNext, kOpen}, *this)),
      help_menu_list_mc(add<HelpMenuListMc>({"help_menu_list_mc", kStageRect, kOpen}, *this)),
      coin_window_mc(add<CoinWindowMc>({"coin_window_mc", kStageRect, kOpen})) {
  addPageClips();
}

void HelpMenuMc::addPageClips() {
  Clip& room = page_mc.room_mc;
  room.setArt(art::onFrames({LinksPage}, drawLinkNotes));
  room.add<BtnWebMc>({"btn_web_mc", kLoneButton, {OpeningPage}}, *this);
  help::addSampleRow(room, 0, WorkListPage, help::RowLook::Solved);
  help::addSampleRow(room, 1, WorkListPage, help::RowLook::Locked);
  room.add<BtnHonshiLinkMc>({"btn_honshi_link_mc", linkRow(0), {LinksPage}}, root());
  room.add<BtnMagazineMc>({"btn_magazine_mc", linkRow(1), {LinksPage}}, root());
  room.add<BtnBbsMc>({"btn_bbs_mc", linkRow(2), {LinksPage}}, *this);
  room.add<BtnLinkMc>({"btn_link_mc", linkRow(3), {LinksPage}}, root());
  room.add<BtnWebMc>({"btn_web_mc", linkRow(4), {LinksPage}}, *this);
  room.add<BtnGetCoinRootMc>({"btn_get_coin_root_mc", kLoneButton, {CoinsPage}}, *this);
  addOtherAppButtons(room, kPage.w, {OtherAppsPage});
}

}  // namespace solvane
