#pragma once

#include "browse/comments/CommentPageUnitMc.h"
#include "browse/panel/PagedPanel.h"

namespace solvane {

/// What solvers have said about the work in the detail.
class CommentPageListMc : public PagedPanel {
 public:
  explicit CommentPageListMc(Seat seat);

  Numbered<CommentPageUnitMc> units;
  int& workId = subjectId_;
  Cache& comment_page_list_data = cache_;

  void display(int id);
  /// Starts afresh from page 1, now that a writer is blocked.
  void displayBlock();

  void getCommentData();
  void onCompleteGetCommentData(Asked asked, const FormVars& reply);
  void tellGetCommentData(Asked asked, const FormVars& reply) { storePage(asked, reply); }
  void tellCommentData() { displayUnit(); }

 private:
  void fetchPage() override { getCommentData(); }
  void drawPage() override { tellCommentData(); }
  bool tellRow(int number, const FormVars& row) override;
};

}  // namespace solvane
