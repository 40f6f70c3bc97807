/*
 * Shows the author's creations page by page and decides whether a new one may be started. A page
 * comes from createData if it is there, otherwise from the server, whose reply is filed before
 * anything is drawn. Each reply also renews the counts behind the new button and the highest id,
 * from which the next creation's id is made. Forgetting the list clears that id, so creating has
 * to wait for a fresh reply.
 */
#include <algorithm>
#include <utility>

#include "create/CreateMc.h"
#include "create/list/AuthorIntroMc.h"
#include "create/list/ConfirmCreateUpMc.h"
#include "create/list/CreateTutorialMc.h"
#include "create/list/CreateUnitMc.h"
#include "shell/Solvane.h"
#include "shell/coins/AlertNoCoinMc.h"
#include "shell/common/AlertWindowMc.h"
#include "shell/common/EffectMc.h"

namespace solvane {

using namespace SolvaneConst;
using art::Button;

void CreateMc::displayCreateList(int number) {
  // The inner max keeps the upper bound at 1 when there are no pages, since std::clamp needs
  // bounds in order.
  page = std::clamp(number, 1, std::max(maxpage, 1));
  unitFormat();
  getCreateListFacade();
}

void CreateMc::unitFormat() {
  for (CreateUnitMc& row : unit) row.format();
}

void CreateMc::getCreateListFacade() {
  if (createData.has(page)) {
    pageFromCache();
    tellGetCreateList();
  } else {
    getCreateList();
  }
}

void CreateMc::getCreateList() {
  // The page asked for is captured because the user may turn the page before the reply comes, and
  // the rows must be filed under the right number.
  fetchPage(loader, {.path = URL_GET_CREATE_WORK_LIST + std::to_string(page),
                     .loadingFlg = &loadingFlg,
                     .route = CONNECT_ERROR_CREATELIST,
                     .checksSession = true,
                     .showsError = true,
                     .onReply = [this, asked = page](const FormVars& reply) { receiveList(reply, asked); },
                     .onError = [this](const FormVars&) { exePagingBtn(); },
                     .onNoReply = [this] { exePagingBtn(); }});
  exePagingBtn();
}

void CreateMc::receiveList(const FormVars& reply, int askedPage) {
  saveGetWorkList(reply, askedPage);
  // If page 2 was asked for and the user is now on an unloaded page 3, the reply is kept for later
  // and nothing is drawn.
  if (currentFrame() != List || !createData.has(page)) return;

  if (reply.get("workcnt") == "0") root().effect_mc.noWorks();
  const bool wantsTutorial = !reply.has("id1") || reply.has("tt");
  // The exchange runs only when the tutorial is wanted, so other replies do not use up its one
  // showing.
  if (wantsTutorial && !std::exchange(root().tutorialFlg, true)) create_tutorial_mc.display();
  tellGetCreateList();
  root().displayAd();
}

void CreateMc::saveGetWorkList(const FormVars& reply, int askedPage) {
  maxpage = pagesFor(reply.number("createcnt"), PER_PAGE);
  maxId = reply.number("createcnt").within(0, kMostPages * PER_PAGE);
  // While a new creation is being saved, this count may not include it yet, and the next id could
  // be the same one. Without maxId no creation can be started.
  if (savingNew_ && positionLoader_.isLoading()) maxId.reset();
  nosendWorkCount = reply.number("nosend").clamped(0, ConfirmCreateUpMc::kMostSlots);
  createData.ab2 = reply.number("ab2").clamped(0, ConfirmCreateUpMc::kMostSlots);
  createData.ab3 = reply.number("ab3").intOr(createData.ab3);
  if (reply.has("authorComment")) createData.authorComment = reply.text("authorComment");
  if (reply.has("authorCode")) createData.authorCode = reply.get("authorCode");
  createData.file(askedPage, readRows(reply, "id", 1, PER_PAGE, CreationRecord::read));
  // Needs both the unsent count and ab2, so it follows their assignments.
  tellNewButton();
}

void CreateMc::tellGetCreateList() {
  for (CreateUnitMc& row : unit) row.tell(createData.row(page, row.unitId), page);
  tellPageNumber();
  exePagingBtn();
  btn_intro_create_mc.show(createData.authorCode.empty() ? Button::Disabled : Button::Enabled);
}

// The buttons look disabled while a request is out, but they still turn the page.
void CreateMc::turn(int step) {
  if (PagedScreen::canTurn(step)) displayCreateList(page + step);
}

void CreateMc::forgetList() {
  // Drops the loaded pages together with the bought slots, the introduction and the author code,
  // until the next reply brings them.
  createData = {};
  maxId.reset();
  listInDoubt_ = false;
  btn_intro_create_mc.show(Button::Disabled);
}

void CreateMc::renewList() {
  listInDoubt_ = true;
  // Away from the list nothing is fetched, and listInDoubt_ stays set. On the list, the reload
  // clears it through forgetList.
  if (currentFrame() == List) onBtnReloadCreate();
}

void CreateMc::onBtnReloadCreate() {
  forgetList();
  displayCreateList(1);
}

int CreateMc::ableCount() const { return CREATE_ABLE_SCENE_COUNT + createData.ab2; }

void CreateMc::tellNewButton() {
  btn_new_create_mc.show(nosendWorkCount >= ableCount() ? Button::Disabled : Button::Enabled);
}

void CreateMc::onBtnNewCreate() {
  // A guessed id would overwrite a creation.
  if (!maxId) return root().alert_window_mc.tell("一覧を更新してから作成してください");
  // No slot is sold beyond the 999 that the dialog can show and the replies are clamped to.
  if (ableCount() >= ConfirmCreateUpMc::kMostSlots) return;

  // With 12 slots, 11 unsent creations open the editor. With 12, the user is offered a slot if the
  // coins suffice, and is otherwise told that they do not.
  if (nosendWorkCount < ableCount()) {
    startNewCreation();
  } else if (root().userRecord().number("tc") >= COIN_CREATEUP) {
    confirm_create_up_mc.display(ableCount(), nosendWorkCount);
  } else {
    root().alert_nocoin_mc.display();
  }
}

void CreateMc::onIntroCreate() { author_intro_mc.display(createData.authorComment); }

}  // namespace solvane
