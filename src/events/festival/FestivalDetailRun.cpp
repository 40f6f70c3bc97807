// How the festival detail starts and leaves a run. The solving board plays and reports the works in between.

#include "events/festival/BtnFestivalWorkNextMc.h"
#include "events/festival/FesRankingPages.h"
#include "events/festival/FestivalDetailMc.h"
#include "events/festival/FestivalPageMc.h"
#include "shell/Solvane.h"
#include "shell/common/EffectMc.h"
#include "shell/login/LoadingMc.h"
#include "shell/login/LoginMc.h"
#include "solving/board/ShogibanMc.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

constexpr double kAsideX = 1000;

FestivalWork readWork(const FormVars& row) {
  return {
      .scene_csv = row.get("scene_csv"),
      .answer_csv = row.get("answer_csv"),
      .ans_prs = row.get("ans_prs"),
      .ans_cnt = row.get("ans_cnt"),
      .title = row.get("title"),
      .array_flg = row.get("array_flg"),
  };
}

}  // namespace

void FestivalDetailMc::doPlay() {
  if (!playFlg) return;
  startFestival(false);
  root().unDisplayAd();
}

void FestivalDetailMc::doSecondPlay() {
  if (playFlg) startFestival(true);
}

void FestivalDetailMc::startFestival(bool secondRun) {
  x = kAsideX;
  root().shogiban_mc.festivalSecondFlg = secondRun;
  loader.request({
      .path = URL_START_FESTIVAL + std::to_string(festivalId),
      .fields = {{"secondFlg", secondRun ? FLG_ON : FLG_OFF}},
      .route = CONNECT_ERROR_NORMAL,
      .checksSession = true,
      .onReply = [this](const FormVars& reply) { onCompleteStartFestival(reply); },
      .onError = [this](const FormVars& reply) { errorHandlingForStart(reply); },
  });
  forgetStandings(festivalId);
}

void FestivalDetailMc::forgetStandings(int id) {
  festivalData.erase(id);
  root().festival_page_mc.festivalData.clear();
  fes_clear_ranking_page_mc.fes_clearranking_page_data.erase(id);
  fes_time_ranking_page_mc.fes_timeranking_page_data.erase(id);
}

void FestivalDetailMc::onCompleteStartFestival(const FormVars& reply) {
  Solvane& app = root();
  if (reply.has("remaindCoin")) app.userRecord().set("tc", reply.get("remaindCoin"));
  if (!isAside()) return;  // the player has not waited

  for (int number = 1; number <= kFestivalWorks; ++number) works[number] = readWork(reply.row(number));
  if (!canStart()) return errorHandlingForStart(reply);
  app.shogiban_mc.displayFestivalWork(progress);
  // Once the board is up, so that the start can tell what it would lie over.
  app.effect_mc.doFestivalStart(progress);
  app.root_back_btn_mc.show(Solvane::BackAfterAsking);
  app.festivalPlayFlg = true;
}

bool FestivalDetailMc::canStart() const {
  if (progress < 1 || isFinish()) return false;
  for (int number = progress; number <= festivalWorkCount(festivalId); ++number) {
    const FestivalWork& work = works.at(number);
    if (!ShogibanMc::canLayOut(work.scene_csv) || work.answer_csv.empty()) return false;
  }
  return true;
}

void FestivalDetailMc::errorHandlingForStart(const FormVars& reply) {
  x = 0;
  if (reply.number("error") != ERROR_SESSION) root().login_mc.loading_mc.play(LoadingMc::Failed);
}

void FestivalDetailMc::leaveRun() {
  Solvane& app = root();
  app.btn_festival_work_next_mc.unDisplay();
  if (!isAside()) return;
  x = 0;
  app.festivalPlayFlg = false;
  app.effect_mc.show(EffectMc::Idle);
}

}  // namespace solvane
