/*
 * Opens and closes the menu and keeps the list of checks for the position on the board. display
 * copies that position into csv, and the list, the cache look-ups and the run button all work from
 * the copy. onSakuiChecklist shows a list that the cache holds, or lets buildList work out the
 * checks and ask the server for their names, which tellCheckList stores and shows. The
 * extra-solution run writes its results into the same cache and redraws through displayText.
 */
#include "create/sakui/SakuiSettingMc.h"

#include "create/sakui/CheckRows.h"
#include "create/sakui/SakuiMc.h"
#include "create/sakui/ShogibanSakuiMc.h"
#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"
#include "shell/login/LoginMc.h"
#include "shell/login/OrvoConst.h"
#include "util/Text.h"

namespace solvane {
namespace {

enum MenuButton { MenuClosed = 1, MenuOpen = 2 };

/// Shorter names are filled up, so that the results line up.
constexpr std::size_t kNameWidth = 6;

// A name of four characters gets two full-width spaces, one of six or more gets none. A row
// without a name is not filled up.
std::string rowText(const std::string& name, const std::string& result) {
  std::string text = "【" + name + "】";
  if (!name.empty()) {
    for (std::size_t width = characterCount(name); width < kNameWidth; ++width) text += "　";
  }
  return text + ":" + result + "\r";
}

}  // namespace

void SakuiSettingMc::display() {
  csv = screen_.shogiban_sakui_mc.answerMgr.csv;
  cache.read(SolvaneUtil::getSakuiInfo(store()));
  showScreen(Menu);
  tellBackButton();
  screen_.btn_sakui_setting_mc.show(MenuOpen);
  // Returns to the list only if the position is already listed, so opening the menu never sends a
  // request by itself.
  if (checkListDisplayFlg && cache.isListed(csv)) onSakuiChecklist();
}

// Leaves checkListDisplayFlg and the run alone: the next opening can return to the list, and a run
// goes on while the menu is closed.
void SakuiSettingMc::unDisplay() {
  hideScreen();
  confirm_check_reloard_mc.unDisplay();
  screen_.btn_sakui_setting_mc.show(MenuClosed);
  stopIndicator();
}

void SakuiSettingMc::tellBackButton() {
  const bool saves = screen_.hasLineToSave();
  btn_sakui_back_mc.show(saves ? Saves : Leaves);
  backNoteTxt.setText(saves ? "保存済みの手順は、表示している手までに変わります。"
                            : "保存済みの手順は、そのまま残ります。");
}

void SakuiSettingMc::stopIndicator() { root().login_mc.loading_mc2.show(OrvoConst::LOADING_STOP); }

void SakuiSettingMc::storeCache() { SolvaneUtil::setSakuiInfo(store(), cache.record()); }

void SakuiSettingMc::onSakuiFinish() { screen_.onSakuiFinish(); }

void SakuiSettingMc::onSakuiBack() { screen_.onSakuiBack(); }

void SakuiSettingMc::onSakuiPlainBack() {
  stopIndicator();
  screen_.onSakuiPlainBack();
}

void SakuiSettingMc::onBack() {
  checkListDisplayFlg = false;
  show(Menu);
}

void SakuiSettingMc::onBtnClose() { currentFrame() == CheckList ? onBack() : unDisplay(); }

void SakuiSettingMc::onSakuiChecklist() {
  if (!cache.isListed(csv)) return buildList();
  show(CheckList);
  checkListDisplayFlg = true;
  checkListTxt.hint("この局面に、攻方の王手はありません。").setText("");
  displayText();
  // Comes after displayText, which sets the checkListFlg that isButton reads.
  exeButton();
}

void SakuiSettingMc::onCheckReloadYes() {
  // The run must be dropped before its rows are reset, or its reply would write an old result into
  // the new list. runCsv_ outlives the run, so this also covers a late reply to a run that timed
  // out.
  if (runCsv_ == csv) dropRun();
  buildList();
}

void SakuiSettingMc::buildList() {
  cache.reset(csv);
  checkListTxt.hint("届かないときは「再取得」を押してください。").setText("");
  if (screen_.shogiban_sakui_mc.answerMgr.turnCode == ShogiConst::TURN_CODE_GOTE) return unDisplay();
  const std::vector<std::string> checks = checksOf(csv);
  if (checks.empty()) return unDisplay();

  cache.checkList[csv] = checks;
  show(CheckList);
  checkListDisplayFlg = true;
  // Keeps the run button unavailable until the names have arrived.
  checkListFlg = false;
  exeButton();
  // The handlers hold copies of the position and its checks, so a late reply is filed under the
  // position it was asked for, even if csv has changed since. An error forgets the position, and
  // the next look at the list asks again.
  listChannels_.idle().request({.path = SolvaneConst::URL_CHECKLIST,
                                .fields = {{"csv", csv}, {"xyxyns", join(checks, "@")}},
                                .onReply = std::bind_front(&SakuiSettingMc::tellCheckList, this, csv, checks),
                                .onError = [this, position = csv](const FormVars&) { cache.forget(position); }});
}

void SakuiSettingMc::tellCheckList(const std::string& position, const std::vector<std::string>& checks,
                                   const FormVars& reply) {
  const bool named = reply.get("res") == SolvaneConst::FLG_ON;
  // Never takes more names than there are checks: with three checks, a count of 5 is cut to 3.
  // Without the success flag the count is 0.
  const int count = named ? reply.number("count").clamped(0, static_cast<int>(checks.size())) : 0;
  std::vector<std::string> names;
  for (int row = 1; row <= count && reply.row(row).has("fugo"); ++row) names.push_back(reply.row(row).text("fugo"));

  // Opening the menu meanwhile has read the stored record, which does not have the position yet.
  if (!cache.isListed(position)) cache.reset(position);
  cache.checkList[position] = checks;
  cache.checkStringList[position] = names;
  storeCache();

  // The reply is stored in any case, but drawn only while the list of that same position is on
  // view.
  if (!showsListOf(position)) return;
  showRows(names.size());
  checkListFlg = named && cache.lacksResult(csv);
  exeButton();
}

void SakuiSettingMc::displayText() {
  if (!displayFlg) return;
  showRows(cache.rowCount(csv));
  checkListFlg = cache.lacksResult(csv);
}

void SakuiSettingMc::showRows(std::size_t count) {
  std::string text;
  for (std::size_t row = 0; row < count; ++row) text += rowText(cache.name(csv, row), cache.result(csv, row));
  checkListTxt.update(text);
}

}  // namespace solvane
