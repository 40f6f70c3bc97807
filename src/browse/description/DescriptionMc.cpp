/*
 * Shows the author's and the administrator's descriptions of one work and sends the reader's good
 * or request mark for it. display() copies the detail's values into this panel, and both tabs are
 * drawn from that copy. A press on a mark goes through postMark(), and an accepted reply ends in
 * tellGood() or tellRequest(), which update the detail and the panel separately. Replies keep the
 * number of the work they were sent for, because the panel may show another work by the time they
 * arrive.
 */
#include "browse/description/DescriptionMc.h"

#include "art/Effects.h"
#include "browse/description/DescriptionEditMc.h"
#include "browse/detail/WorkDetailMc.h"
#include "shell/Solvane.h"
#include "shell/login/LoginMc.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

// A mark already given wins over the offer, so with offered false and given true the tab still
// shows as given, not as unavailable.
void tellMark(DescriptionMarkTab& tab, int count, bool offered, bool given) {
  tab.countTxt.setText(count);
  if (given) return tab.gooded();
  offered ? tab.active() : tab.unActive();
}

/// Counts the user's own mark, unless the values at hand already include it.
void countMark(bool& given, int& count) {
  // With given false and count 4 this leaves true and 5, and a second call for the same mark
  // leaves 5.
  if (!given) ++count;
  given = true;
}

}  // namespace

void DescriptionMc::display(const Descriptions& descriptions, int work) {
  showScreen();
  // Assigns the Descriptions base alone, so the screen's own state, its child clips and the loader
  // are untouched.
  static_cast<Descriptions&>(*this) = descriptions;
  workId = work;
  onTabDescriptionAuthor();
  description_edit_mc.unDisplay();
  root().displayAd();
}

void DescriptionMc::showTab(bool authors) {
  descriptionTxt.setText(authors ? descriptionAuthor : descriptionAdmin);
  emptyTxt.visible = descriptionTxt.text().empty();
  (authors ? tab_description_author_mc : tab_description_admin_mc).active();
  (authors ? tab_description_admin_mc : tab_description_author_mc).unActive();
  const bool editable = authors && authorFlg;
  editable ? tab_description_edit_mc.active() : tab_description_edit_mc.unActive();
  tellMarks(authors);
}

void DescriptionMc::tellMarks(bool onAuthorTab) {
  // A good needs the author's tab and a text to praise, while a request can be made from either
  // tab. An author can give neither mark to their own work.
  tellMark(tab_description_good_mc, goodCount, onAuthorTab && !authorFlg && !descriptionAuthor.empty(), goodFlg);
  tellMark(tab_description_request_mc, requestCount, !authorFlg, requestFlg);
}

void DescriptionMc::onEdit() {
  if (tab_description_edit_mc.activeFlg) description_edit_mc.display(descriptionAuthor, workId);
}

void DescriptionMc::adoptDescription(int work, const std::string& description) {
  // The detail is updated even when the panel has moved on, since the next display() copies its
  // text from there.
  if (root().workdetail_mc.workId == work) root().workdetail_mc.descriptionAuthor = description;
  if (workId != work) return;
  descriptionAuthor = description;
  // Redraws whichever tab is open, so a reader on the administrator's tab is not switched away.
  showTab(tab_description_author_mc.activeFlg);
}

void DescriptionMc::good() { postMark(URL_DESCRIPTION_GOOD, &DescriptionMc::tellGood); }

void DescriptionMc::request() { postMark(URL_DESCRIPTION_REQUEST, &DescriptionMc::tellRequest); }

void DescriptionMc::postMark(const std::string& path, void (DescriptionMc::*given)(int)) {
  // A second press would replace the request whose reply says that the mark was taken. After a time-out it may.
  if (loader.isLoading() && root().login_mc.timer_play_flg) return;
  // The work number is copied at the press, so a late refusal is not announced over another work.
  const ReplyHandler refused = [this, work = workId](const FormVars&) {
    if (shows(work)) announce(effect_error_mc);
  };
  const ReplyHandler answered = [this, work = workId, given, refused](const FormVars& reply) {
    reply.get("r") == FLG_ON ? (this->*given)(work) : refused(reply);
  };
  loader.request({
      .path = path + "/",
      .fields = {{"work_id", workId}},
      .loadingFlg = &loadingFlg,
      .onReply = answered,
      .onError = refused,
  });
}

void DescriptionMc::tellGood(int work) {
  // The detail may have been loaded again since the press and already include the mark, in which
  // case countMark() leaves its count alone.
  if (WorkDetailMc& detail = root().workdetail_mc; detail.workId == work) countMark(detail.goodFlg, detail.goodCount);
  if (workId != work) return;
  countMark(goodFlg, goodCount);
  celebrate(effect_good_mc);
}

void DescriptionMc::tellRequest(int work) {
  if (WorkDetailMc& detail = root().workdetail_mc; detail.workId == work) {
    countMark(detail.requestFlg, detail.requestCount);
  }
  if (workId != work) return;
  countMark(requestFlg, requestCount);
  celebrate(effect_request_mc);
}

void DescriptionMc::celebrate(Clip& effect) {
  tellMarks(tab_description_author_mc.activeFlg);
  // The marks above are redrawn even on a hidden panel, but the notice plays only on a visible
  // one.
  if (!displayFlg) return;
  announce(effect);
  root().displayAd();
}

void DescriptionMc::announce(Clip& effect) {
  for (Clip* notice : {&effect_good_mc, &effect_request_mc, &effect_error_mc}) notice->show(1);
  effect.play(art::PassingEffect::kStartFrame);
}

}  // namespace solvane
