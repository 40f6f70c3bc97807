/*
 * Decides which way into a festival run is offered and draws its button and note. display turns
 * the festival's state into a frame through offer, and that frame selects the button, if it has
 * one, and the text. Starting over passes through the confirmation, while going on calls the
 * detail at once. holdBack replaces the offer while a report is out or unsettled.
 */
#include "events/festival/BtnFestivalPlayFacadeMc.h"

#include "art/Panels.h"
#include "events/festival/FestivalDetailMc.h"
#include "shell/Solvane.h"
#include "shell/coins/CoinButtons.h"
#include "shell/coins/CoinWindowMc.h"

namespace solvane {

using namespace SolvaneConst;
using Facade = BtnFestivalPlayFacadeMc;

namespace {

constexpr Rect kButton{12, 636, 456, 52};
constexpr Rect kNote{12, 610, 456, 24};

std::string price() { return std::to_string(COIN_FESTIVAL_TRY) + "コイン"; }

// Progress 1 is the first problem, so only from 2 on does the label speak of going on.
art::ButtonLook playLook(int progress) {
  return art::primary(progress > 1 ? "続きから挑戦する" : "挑戦する", art::Icon::Play);
}

struct BtnFestivalPlayMc : art::Button {
  BtnFestivalPlayMc(Seat seat, Facade& holder) : Button(seat, playLook(1), [&holder] { holder.onBtnFestivalPlay(); }) {}
};

struct BtnFestivalPlayMc2 : art::Button {
  BtnFestivalPlayMc2(Seat seat, Facade& holder)
      : Button(seat, art::primary(price() + "で再挑戦", art::Icon::Coin), [&holder] { holder.onBtnFestivalPlay2(); }) {}
};

struct BtnFestivalPlayMc3 : art::Button {
  BtnFestivalPlayMc3(Seat seat, Facade& holder)
      : Button(seat, art::primary("再挑戦の続きから", art::Icon::Play), [&holder] { holder.onBtnFestivalPlay3(); }) {}
};

struct BtnFestivalReportResendMc : art::Button {
  BtnFestivalReportResendMc(Seat seat, FestivalDetailMc& detail)
      : Button(seat, art::primary("正解の記録を送り直す", art::Icon::Reload), [&detail] { detail.onResendReport(); }) {}
};

std::string noteOn(int frame) {
  switch (frame) {
    // One more than the price, to match offer, which asks for strictly more coins than
    // COIN_FESTIVAL_TRY. Were the price 5, a user with 5 would be sent here and one with 6 could
    // retry.
    case Facade::GetCoins: return "再挑戦には、コインが" + std::to_string(COIN_FESTIVAL_TRY + 1) + "枚以上必要です";
    case Facade::Retry: return "1問目から解き直して、ベストタイムを狙えます";
    case Facade::ReportOut: return "前の問題の正解の記録を送っています…";
    case Facade::ReportUnsettled: return "前の問題の正解が届いたか分からないため、まだ挑戦できません";
    default: return "中断しても続きから解けます（その間も時計は進みます）";
  }
}

void drawNote(Picture& picture, Rect, int frame) {
  if (frame != Facade::Nothing) picture.text(noteOn(frame), kNote, art::kNote.centered().shrunk());
}

}  // namespace

AlertFestivalTryMc::AlertFestivalTryMc(Seat seat, FestivalDetailMc& detail)
    : ConfirmDialog(seat, {"再挑戦", price() + "を使って、\r1問目からもう一度挑戦しますか？"}), detail_(detail) {}

void AlertFestivalTryMc::onYes() {
  unDisplay();
  // Set before doSecondPlay, since onBtnFestivalPlay3 makes the same call with progress untouched
  // to go on with a run; this line is what sets a fresh one apart.
  detail_.progress = 1;
  detail_.doSecondPlay();
}

Facade::BtnFestivalPlayFacadeMc(Seat seat, FestivalDetailMc& detail)
    : AppClip(seat, drawNote),
      btn_festival_play_mc(add<BtnFestivalPlayMc>({"btn_festival_play_mc", kButton, {Play}}, *this)),
      btn_festival_play_mc2(add<BtnFestivalPlayMc2>({"btn_festival_play_mc2", kButton, {Retry}}, *this)),
      btn_festival_play_mc3(add<BtnFestivalPlayMc3>({"btn_festival_play_mc3", kButton, {Continue}}, *this)),
      btn_get_coin_root_mc(add<BtnGetCoinRootMc>({"btn_get_coin_root_mc", kButton, {GetCoins}}, *this)),
      btn_festival_report_resend_mc(
          add<BtnFestivalReportResendMc>({"btn_festival_report_resend_mc", kButton, {ReportUnsettled}}, detail)),
      alert_try(add<AlertFestivalTryMc>({"alert_try", kStageRect}, detail)),
      coin_window_mc(add<CoinWindowMc>({"coin_window_mc", kStageRect})),
      detail_(detail) {
  show(Nothing);
}

void Facade::display(bool open, bool noTimeRank, int progress) {
  unDisplay();
  const Frame frame = offer(open, noTimeRank, progress);
  show(frame);
  btn_festival_play_mc.setLook(playLook(progress));
  // True for Play, Retry and Continue, the frames that lead to a run.
  detail_.playFlg = frame != Nothing && frame != GetCoins;
}

Facade::Frame Facade::offer(bool open, bool noTimeRank, int progress) const {
  if (!open) return Nothing;
  if (noTimeRank) return Play;
  // A run already begun goes on without a look at the coins. With a finish of 10, progress 4 gives
  // Continue, while 0 or 10 falls through to the coin test.
  if (progress > 0 && progress < festivalFinish(detail_.festivalId)) return Continue;
  return root().userRecord().number("tc") > COIN_FESTIVAL_TRY ? Retry : GetCoins;
}

void Facade::holdBack(bool unsettled) {
  // Closes the confirmation too, which could otherwise still start a run while the report is out.
  unDisplay();
  show(unsettled ? ReportUnsettled : ReportOut);
}

// The dialog and the coin window have no frame in their seats, so each is closed by its own call.
void Facade::unDisplay() {
  show(Nothing);
  alert_try.unDisplay();
  coin_window_mc.unDisplay();
}

void Facade::onBtnFestivalPlay() { root().onBtnFestivalPlay(); }

void Facade::onBtnFestivalPlay3() { detail_.doSecondPlay(); }

void Facade::onGetCoinRoot() { coin_window_mc.display(); }

}  // namespace solvane
