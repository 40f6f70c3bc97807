// The extra-solution run. It keeps its own position and rows, and goes on whatever the menu or the board shows.

#include "create/sakui/CheckRows.h"
#include "create/sakui/SakuiSettingMc.h"
#include "shell/Solvane.h"
#include "shell/login/LoginMc.h"

namespace solvane {
namespace {

// Counted in frames, and used both for the shared counter and for the run's own.
constexpr int kRunTimeCount = 1500;
constexpr auto kMate = "詰み";
constexpr auto kNoMate = "不詰";

/// One defence that escapes settles the row. Empty when the reply has no value.
std::string resultOf(const FormVars& reply) {
  std::string result;
  for (int number = 1; reply.number("count") >= number; ++number) {
    const std::string key = "check" + std::to_string(number);
    if (!reply.has(key)) break;
    // An empty value counts as an escape, just like "0". With values 5 and 0 the second gives the
    // no-mate text; with 5 and 3 the result is the last one, 3.
    if (reply.get(key).empty() || reply.get(key) == "0") return kNoMate;
    result = reply.text(key);
  }
  return result;
}

}  // namespace

// There is one run at a time for all positions, so a run waiting on another position blocks this
// one too.
bool SakuiSettingMc::isButton() const {
  return root().userRecord().number("tc") >= SolvaneConst::COIN_YOZUMECHECK && cache.rowCount(csv) > 0 &&
         checkListFlg && run_ != Run::Waiting;
}

void SakuiSettingMc::exeButton() {
  // Rows are run from the top, so a result in row 0 is enough to tell that a run has been here
  // before.
  btn_tumecheck_mc.show(!isButton() ? Unavailable : cache.result(csv, 0).empty() ? Start : Continue);
  coinTxt.setText(root().userRecord().get("tc"));
}

void SakuiSettingMc::onTumeCheck() {
  if (!isButton()) return;
  // A run that timed out may still have its request out. Its late reply would be written to the
  // row and position set below, so it is cancelled first.
  runLoader_.cancel();
  run_ = Run::Waiting;
  runCsv_ = csv;
  runChecks_ = cache.checkList.at(csv);
  // tumeCheckStart counts up before it looks, so -1 makes row 0 the first.
  checkResponseCount = -1;
  checkListFlg = false;
  exeButton();
  tumeCheckStart();
}

// Moves on to the next row that needs the server, sends it and returns; tellTumeCheck calls back
// in for the row after. If row 0 has a result, row 1 leaves no defence and row 2 has replies, then
// 0 is skipped, 1 is stored as mate without a request and 2 is sent.
void SakuiSettingMc::tumeCheckStart() {
  while (++checkResponseCount < std::ssize(runChecks_)) {
    if (!cache.result(runCsv_, checkResponseCount).empty()) continue;
    const CheckReplies replies = getResponseCsvs(runCsv_, runChecks_[checkResponseCount]);
    checkCsv = replies.checkCsv;
    xyxyns = replies.xyxyns;
    if (!xyxyns.empty()) return tumeCheck(replies.csvs);
    tellResult(kMate);
  }
  endRun();
}

void SakuiSettingMc::tumeCheck(const std::string& csvs) {
  root().login_mc.maxTimeCount = kRunTimeCount;
  // An error is handled as an empty reply: the row keeps an empty result, which a later run picks
  // up, and this run goes on to the next row.
  const ReplyHandler onAnswer = std::bind_front(&SakuiSettingMc::tellTumeCheck, this);
  runLoader_.requestForCheck(
      {.path = SolvaneConst::URL_YOZUME_CHECK,
       .fields = {{"csvs", csvs}, {"csv", checkCsv}, {"xyxyns", xyxyns}, {"first_flg", checkResponseCount == 0}},
       .onReply = onAnswer,
       .onError = [onAnswer](const FormVars&) { onAnswer({}); },
       .onNoReply = [this] { endRun(); }});
  if (!displayFlg) stopIndicator();

  // Any other reply stops the shared counter, so the run has to count for itself.
  framesWaited_ = 0;
  // The count starts again with each request, so the limit holds for one row and not for the whole
  // run.
  onEveryFrame([this] {
    if (++framesWaited_ > kRunTimeCount) endRun();
  });
}

void SakuiSettingMc::tellTumeCheck(const FormVars& reply) {
  root().login_mc.maxTimeCount = LoginMc::kUsualTimeCount;
  const bool answered = reply.get("res") == SolvaneConst::FLG_ON;
  // The balance is taken over even for a dropped run, because the coins are spent all the same.
  if (answered && reply.number("remaindCoin").valid()) root().userRecord().set("tc", reply.get("remaindCoin"));
  if (run_ != Run::Dropped) tellResult(answered ? resultOf(reply) : "");
  // Only a waiting run goes on. After a timeout the late result is kept, but no further row is
  // sent.
  if (run_ == Run::Waiting) tumeCheckStart();
  exeButton();
}

void SakuiSettingMc::tellResult(std::string result) {
  cache.setResult(runCsv_, checkResponseCount, std::move(result));
  storeCache();
  if (showsListOf(runCsv_)) displayText();
}

void SakuiSettingMc::endRun() {
  onEveryFrame(nullptr);
  // A dropped run stays dropped, and the frame handler is removed before this test in any case.
  if (run_ != Run::Waiting) return;
  run_ = Run::Idle;
  if (showsListOf(runCsv_)) displayText();
  exeButton();
}

void SakuiSettingMc::dropRun() {
  endRun();
  // Has to follow endRun, which does its work only on a waiting run and would leave the state at
  // Idle.
  run_ = Run::Dropped;
  stopIndicator();
  root().login_mc.maxTimeCount = LoginMc::kUsualTimeCount;
}

}  // namespace solvane
