/*
 * Lets a user pick, find, register or take off a tag, and hands the result to whoever opened the
 * window. open() records the caller and the slot, display() reads the stored sort order, and
 * showPage() fills the page from that order's cache or requests it. Each choice ends in
 * handBack(), which asks the caller first. Name searches share the three caches with the plain
 * lists, so the caches are dropped on the way into a search and out of it.
 */
#include "browse/tags/SettingTagWindow.h"

#include <algorithm>
#include <climits>

#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"
#include "shell/common/EffectMc.h"
#include "util/Text.h"

namespace solvane {

using namespace SolvaneConst;

void RegistTagMc::onCreateTag() {
  if (tagInputTxt.text().empty()) return;
  loader.request({
      .path = URL_REGIST_TAG,
      .fields = {{"tag_name", percentEncode(tagInputTxt.text())}},
      .route = CONNECT_ERROR_NORMAL,
      .onReply = [this, asked = picker_.opening()](const FormVars& reply) { onCompleteRegistTag(asked, reply); },
  });
}

void RegistTagMc::onCompleteRegistTag(int askedOpening, const FormVars& reply) {
  // While the request ran, the window may have closed, or opened again for another slot; the
  // opening number tells these apart.
  const bool stillOpen = picker_.displayFlg && picker_.opening() == askedOpening;
  const auto id = reply.number("id").within(1, INT_MAX);
  if (reply.number("re_error") == 0 && id) {
    // The tag is registered either way, so even a late reply drops the cached lists, which were
    // read before it.
    stillOpen ? picker_.registSuccess(*id, reply.text("name")) : picker_.dropCaches();
  } else if (reply.number("re_error") == 1 && stillOpen) {
    root().effect_mc.show(EffectMc::EFFECT_TAG_ERROR);
  }
}

void RegistTagMc::onBtnTagSearch() {
  if (tagInputTxt.text().empty()) return;
  // The name being searched is kept apart from the field, whose text may change while the pages
  // are turned.
  inputName = tagInputTxt.text();
  picker_.startNameSearch();
}

void SettingTagWindow::open(Caller kind, TagReceiver& caller, int slot, bool holdsTag) {
  // Gives this opening its own number, so that a registration asked for earlier cannot fill the
  // new slot.
  ++opening_;
  referencePage = kind;
  caller_ = &caller;
  referenceUnitNumber = slot;
  tagExistFlg = holdsTag;
  page = 1;
  regist_tag_mc.tagInputTxt.setText("");
  display();
}

void SettingTagWindow::display() {
  showScreen();
  // A stored value outside the three orders is pulled to the nearest one.
  sortCode = std::clamp<int>(SolvaneUtil::getSortCode(store()), ByFrequency, ByCharacters);
  // Has to come before showPage(), which would otherwise draw the rows of the last search or send
  // its name along.
  endNameSearch();
  regist_tag_mc.show(referencePage == FromSearch ? RegistTagMc::SearchOnly : RegistTagMc::SearchAndRegister);
  showPage();
  btn_tag_delete_mc.show(tagExistFlg ? art::Button::Enabled : art::Button::Disabled);
  btn_sort_fre_mc.show(sortCode == ByFrequency ? Chosen : NotChosen);
  btn_sort_number_mc.show(sortCode == ByNumber ? Chosen : NotChosen);
  btn_sort_moji_mc.show(sortCode == ByCharacters ? Chosen : NotChosen);
  root().rootPreLoad();
}

void SettingTagWindow::sortBy(Sort sort) {
  SolvaneUtil::setSortCode(store(), sort);
  page = 1;
  display();
}

void SettingTagWindow::startNameSearch() {
  dropCaches();
  tagSearchFlg = true;
  turnTo(1);
}

void SettingTagWindow::endNameSearch() {
  if (tagSearchFlg) {
    dropCaches();
    regist_tag_mc.tagInputTxt.setText("");
  }
  tagSearchFlg = false;
  regist_tag_mc.inputName.clear();
}

void SettingTagWindow::showPage() {
  // Drawn before the request, so that a page not yet cached shows blank rows and not those of the
  // page before.
  tellRows();
  // The first row stands for the whole page, so a page known to be empty is asked for again at
  // each visit.
  cacheOf(sortCode).row(page, 1) ? pageFromCache() : exeConnect();
}

void SettingTagWindow::exeConnect() {
  fetchPage(loader, {
                        .path = URL_GET_TAGLIST,
                        .fields = {{"sort_code", sortCode}, {"page", page}, {"input_name", regist_tag_mc.inputName}},
                        .route = CONNECT_ERROR_NORMAL,
                        .onReply = [this, sort = sortCode,
                                    asked = page](const FormVars& reply) { onCompleteGetList(sort, asked, reply); },
                    });
}

void SettingTagWindow::onCompleteGetList(int askedSort, int askedPage, const FormVars& reply) {
  const auto readTag = [](const FormVars& row) { return Tag{row.number("id").intOr(0), row.get("name")}; };
  maxpage = pageCount(reply.number("maxpage"));
  cacheOf(askedSort).file(askedPage, readRows(reply, "id", 1, PER_PAGE_TAGLIST, readTag));
  // Draws the order and page on show now, which need not be those of the reply: if page 2 arrives
  // while page 3 is shown, it is filed and page 3 is drawn.
  tellRows();
}

void SettingTagWindow::tellRows() {
  PageCache<Tag>& cache = cacheOf(sortCode);
  for (int row = 1; row <= PER_PAGE_TAGLIST; ++row) {
    const Tag* tag = cache.row(page, row);
    tag ? units[row].tell(row, tag->id, tag->name, false) : units[row].show(TagUnit2::Blank);
  }
  // A page still loading has no rows either, but has() keeps the note away until its reply is in.
  emptyTxt.visible = cache.has(page) && !cache.row(page, 1);
  tellPageNumber();
  tellPagingButtons();
}

// The three orders share one maxpage, so an order with nothing cached passes 0 in its place.
void SettingTagWindow::tellPageNumber() { page_mc.tell(page, cacheOf(sortCode).empty() ? 0 : maxpage); }

void SettingTagWindow::onUnit2(int, int id, const std::string& tagName, bool) { handBack(id, tagName); }

void SettingTagWindow::onTagDelete() {
  // Id 0 with an empty name stands for no tag, and goes to the caller like any other choice.
  if (tagExistFlg) handBack(0, "");
}

void SettingTagWindow::registSuccess(int id, const std::string& tagName) {
  dropCaches();
  // handBack() stands first because it also delivers the tag; the ad follows only if the caller
  // took it.
  if (handBack(id, tagName) && referencePage != FromCreate) root().displayAneAd2();
}

bool SettingTagWindow::handBack(int id, const std::string& tagName) {
  // A refusal delivers nothing and leaves the window open.
  if (!caller_ || !caller_->takesTag()) return false;
  caller_->selectionTag(referenceUnitNumber, id, tagName);
  unDisplay();
  return true;
}

void SettingTagWindow::dropCaches() {
  for (PageCache<Tag>* cache : {&tagFreData, &tagNumberData, &tagMojiData}) cache->clear();
}

PageCache<SettingTagWindow::Tag>& SettingTagWindow::cacheOf(int sort) {
  return sort == ByFrequency ? tagFreData : sort == ByNumber ? tagNumberData : tagMojiData;
}

}  // namespace solvane
