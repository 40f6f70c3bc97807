/*
 * Supplies PagedPanel with the request and the rows for a work's comments. A fetched page is
 * stored first and drawn only if it is still the one shown; tellRow then fills one row at a time.
 */
#include "browse/comments/CommentPageListMc.h"

#include "browse/detail/WorkDetailMc.h"
#include "shell/Solvane.h"

namespace solvane {

using namespace SolvaneConst;

static_assert(COMMENT_PAGE_CNT == PagedPanel::kRows);

CommentPageListMc::CommentPageListMc(Seat seat)
    : PagedPanel(seat, "コメント", "コメントはまだありません"), units(addUnits<CommentPageUnitMc>()) {}

void CommentPageListMc::display(int id) { open(id, root().workdetail_mc.panelTitle()); }

void CommentPageListMc::displayBlock() {
  // Pages kept from before the block would still hold the writer's comments.
  comment_page_list_data.erase(workId);
  turnTo(1);
}

void CommentPageListMc::getCommentData() {
  const auto onReply = [this](Asked asked, const FormVars& reply) { onCompleteGetCommentData(asked, reply); };
  requestPage(URL_GET_COMMENT_PAGE, "work_id", onReply, kKeepRoute);
}

void CommentPageListMc::onCompleteGetCommentData(Asked asked, const FormVars& reply) {
  tellGetCommentData(asked, reply);
  drawIfStillShown(asked);
}

bool CommentPageListMc::tellRow(int number, const FormVars& row) {
  CommentPageUnitMc& unit = units[number];
  // Clears first, so that a row without a comment does not keep the last page's text or an open
  // question.
  unit.unDisplay();
  if (row.has("comment")) unit.display(workId, row.text("comment"), row.number("commentId").intOr(0));
  return unit.displayFlg;
}

}  // namespace solvane
