/*
 * Shows one class's results for one month, and asks the server for months not held yet. category
 * and battleDate name the month on view, and shownKey gives its key in the map colosseum_detail,
 * so both must be set before a look-up. A request remembers the key it was sent for: its reply is
 * stored under that key, but drawn only if the same month is still shown. Drawing goes through
 * displayPageInfo, which blanks the fields before it fills them.
 */
#include "events/colosseum/ColosseumDetailMc.h"

#include "events/colosseum/ColosseumPageMc.h"
#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"
#include "shell/title/TitleBarMc.h"
#include "util/Text.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

constexpr auto kNoValue = "-";
constexpr auto kSeconds = " 秒";

/// A missing number leaves the field as it is.
void tellNumber(TextField& field, const Number& number, const char* unit) {
  // The unit is set together with the number, so a field without a value shows a bare dash.
  if (number.valid()) field.affix("", unit).setText(numberText(number.valueOr(0)));
}

/// "Easy [2026年04月]", or the class alone when the month is not known.
std::string titleOf(int category, const std::optional<std::string>& battleDate) {
  const std::string name = SolvaneUtil::getCategoryNameBycategory(category);
  if (!battleDate) return name;
  const std::string year(firstCharacters(*battleDate, 4));
  // From "202604" the first four characters give the year, and the first six less those four give
  // "04". Anything after the sixth character is ignored.
  const std::string month(firstCharacters(*battleDate, 6).substr(year.size()));
  return name + " [" + year + "年" + month + "月]";
}

}  // namespace

ColosseumMonthRecord ColosseumMonthRecord::read(const FormVars& reply) {
  const auto text = [&reply](std::string_view key) {
    // A missing key stays distinct from an empty text. The dash stands in for missing names only,
    // and the month buttons depend on whether a date is present.
    return reply.has(key) ? std::optional(reply.text(key)) : std::nullopt;
  };
  return {.monthlyWinnerName = text("monthlyWinnerName"),
          .monthlyWinnerSecond = reply.number("monthlyWinnerSecond"),
          .totalWinnerName = text("totalWinnerName"),
          .totalWinnerSecond = reply.number("totalWinnerSecond"),
          .mineSecond = reply.number("mineSecond"),
          .mineRank = reply.number("mineRank"),
          .battleDate = text("battleDate"),
          .challengeCode = reply.number("challengeCode"),
          .backBattleDate = text("backBattleDate"),
          .nextBattleDate = text("nextBattleDate")};
}

void ColosseumDetailMc::display(int classCode, const std::string& date) {
  showScreen();
  category = classCode;
  battleDate = date;
  root().title_bar_mc.titleTxt.setText(kTitle);
  // A month already in the map is drawn at once, without a request.
  if (const auto cached = colosseum_detail.find(shownKey()); cached != colosseum_detail.end()) {
    displayPageInfo(cached->second);
  } else {
    getPageInfo();
  }
}

void ColosseumDetailMc::unDisplay() {
  // The class page lies behind this screen, so its title has to come back.
  root().title_bar_mc.titleTxt.setText(ColosseumPageMc::kTitle);
  hideScreen();
}

void ColosseumDetailMc::onMonthlyRanking() {
  root().title_bar_mc.show(TitleBarMc::Untitled);
  colosseum_ranking_mc.display(category, battleDate);
}

void ColosseumDetailMc::turn(int step) {
  const auto shown = colosseum_detail.find(shownKey());
  // The neighbouring months are known from the record alone. While a reply is awaited, or after an
  // error, there is none and the turn does nothing.
  if (shown == colosseum_detail.end()) return;
  if (const auto& date = step > 0 ? shown->second.nextBattleDate : shown->second.backBattleDate) {
    battleDate = *date;
    showPage();
  }
}

void ColosseumDetailMc::getPageInfo() {
  // Clears the previous month's figures and disables the month buttons for as long as the reply is
  // out.
  formatDisplay();
  // Captured by value, since the player may have moved to another month when the reply comes.
  const std::string asked = shownKey();
  loader.request({
      .path = URL_GET_COLOSSEUM_INFO,
      .fields = {{"category", category}, {"battle_date", battleDate}},
      .loadingFlg = &loadingFlg,
      .route = CONNECT_ERROR_NORMAL,
      .onReply = [this, asked](const FormVars& reply) { onCompleteGetPageInfo(asked, reply); },
      .onError =
          [this, asked](const FormVars&) {
            // The empty record is drawn but not stored, so coming back to this month asks the
            // server again.
            if (asked == shownKey()) displayPageInfo({});
          },
  });
}

void ColosseumDetailMc::onCompleteGetPageInfo(const std::string& askedKey, const FormVars& reply) {
  // Stores first, because the line below reads the record back with at(), which throws on a
  // missing key.
  tellGetPageInfo(askedKey, reply);
  if (askedKey == shownKey()) displayPageInfo(colosseum_detail.at(askedKey));
}

void ColosseumDetailMc::tellGetPageInfo(const std::string& askedKey, const FormVars& reply) {
  colosseum_detail[askedKey] = ColosseumMonthRecord::read(reply);
}

void ColosseumDetailMc::displayPageInfo(const ColosseumMonthRecord& record) {
  // Needed because tellNumber skips missing numbers, which would otherwise leave the last month's
  // figures standing.
  formatDisplay();
  titleTxt.setText(titleOf(category, record.battleDate));
  secondNameTxt.setText(record.monthlyWinnerName.value_or(kNoValue));
  tellNumber(secondTxt, record.monthlyWinnerSecond, kSeconds);
  totalNameTxt.setText(record.totalWinnerName.value_or(kNoValue));
  tellNumber(totalSecondTxt, record.totalWinnerSecond, kSeconds);
  tellNumber(mineRankTxt, record.mineRank, " 位");
  tellNumber(mineSecondTxt, record.mineSecond, kSeconds);
  exeButton(record);
}

void ColosseumDetailMc::formatDisplay() {
  for (TextField* field :
       {&titleTxt, &secondNameTxt, &secondTxt, &totalNameTxt, &totalSecondTxt, &mineRankTxt, &mineSecondTxt}) {
    // Removes the unit of an earlier value along with the text, or the dash would read "- 秒".
    field->affix("").setText(kNoValue);
  }
  exeButton({});
}

void ColosseumDetailMc::exeButton(const ColosseumMonthRecord& record) {
  btn_normal_back_mc.show(record.backBattleDate ? art::Button::Enabled : art::Button::Disabled);
  btn_normal_next_mc.show(record.nextBattleDate ? art::Button::Enabled : art::Button::Disabled);
  // The server's code is used directly as the frame number, so the panel's frames must keep their
  // values. A code that is missing, below 1 or above Over shows as Unknown, which leaves the panel
  // blank.
  colosseum_challenge_mc.show(
      record.challengeCode.within(1, ColosseumChallengeMc::Over).value_or(ColosseumChallengeMc::Unknown));
}

}  // namespace solvane
