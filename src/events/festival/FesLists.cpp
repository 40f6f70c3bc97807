/*
 * Fills a festival's author list and its list of record holders. FesList shares the work: display
 * draws what the cache has and asks the server if the festival is not in it, and a reply is filed
 * by festival id before the rows are drawn again.
 */
#include "events/festival/FesLists.h"

#include "events/festival/FestivalDetailMc.h"
#include "shell/Solvane.h"

namespace solvane {

using namespace SolvaneConst;

void FesAuthorUnitMc::display(const FormVars& row) {
  show(row.empty() ? Empty : Filled);
  numberTxt.setText(row.get("number"));
  nameTxt.setText(row.text("name"));
}

void FesFlgUnitMc::display(const FormVars& row) {
  // A row without a name counts as vacant, and its rank, date and time are blanked with it.
  const FormVars holder = row.has("name") ? row : FormVars();
  show(holder.empty() ? Empty : Filled);
  rankTxt.setText(holder.get("rank"));
  nameTxt.setText(holder.text("name"));
  clearDateTxt.setText(holder.text("clearDate"));
  secondTxt.setText(holder.get("second"));
}

void FesList::display(int id) {
  showScreen();
  festivalId = id;
  titleTxt.setText(detail_.titleOf(id));
  // Drawn before the fetch, so that another festival's rows do not stand under this title during
  // the wait.
  displayUnit();
  if (!cache_.contains(id)) fetch();
  root().displayAd();
}

void FesList::onBtnClose() {
  unDisplay();
  detail_.onViewClosed();
}

void FesList::displayUnit() {
  const bool fetched = cache_.contains(festivalId);
  std::vector<FormVars> rows = fetched ? cache_.at(festivalId) : std::vector<FormVars>();
  // An empty list is cached too, and only then does the note appear, not while the answer is
  // awaited.
  emptyTxt.visible = fetched && rows.empty();
  // Padded to the number of units: with 3 rows for 10 units, units 4 to 10 get an empty row and
  // clear themselves.
  rows.resize(units_.size());
  for (int number = 1; number <= units_.size(); ++number) units_[number].display(rows[number - 1]);
}

void FesList::requestList(std::string path, std::function<void(int, const FormVars&)> onReply) {
  loader.request({
      .path = std::move(path),
      .fields = {{"festival_id", festivalId}},
      .loadingFlg = &loadingFlg,
      .route = CONNECT_ERROR_NORMAL,
      .onReply = [asked = festivalId, onReply = std::move(onReply)](const FormVars& reply) { onReply(asked, reply); },
  });
}

void FesList::fileRows(int id, const FormVars& reply, std::string_view countKey) {
  const int count = reply.number(countKey).clamped(0, units_.size());
  std::vector<FormVars> rows;
  for (int number = 1; number <= count; ++number) rows.push_back(reply.row(number));
  cache_[id] = std::move(rows);
}

void FesAuthorListMc::getFestivalAuthorList() {
  requestList(URL_GET_FES_AUTHOR_LIST,
              [this](int asked, const FormVars& reply) { onCompleteGetFestivalAuthorList(asked, reply); });
}

void FesAuthorListMc::onCompleteGetFestivalAuthorList(int askedId, const FormVars& reply) {
  tellGetFesAuthorList(askedId, reply);
  // Draws the festival now on show, which may not be the one asked for; a late reply then just
  // fills the cache.
  displayUnit();
}

void FesFlgListMc::getFlgUsers() {
  requestList(URL_GET_FLG_USERS, [this](int asked, const FormVars& reply) { onCompleteGetFlgUsers(asked, reply); });
}

void FesFlgListMc::onCompleteGetFlgUsers(int askedId, const FormVars& reply) {
  tellGetFlgUsers(askedId, reply);
  displayUnit();
}

}  // namespace solvane
