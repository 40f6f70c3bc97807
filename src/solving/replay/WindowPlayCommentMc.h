#pragma once

#include "shell/OrvoConnector.h"
#include "shell/common/Screen.h"
#include "stage/TextField.h"

namespace solvane {

/// Posts a comment on the work that is replayed.
class WindowPlayCommentMc : public Popup {
 public:
  explicit WindowPlayCommentMc(Seat seat);

  EntryField& commentTxt;
  bool loadingFlg = false;

  /// An unsent comment is kept only as long as the work stays the same.
  void prepareFor(int workId);

  void onWrite() { sendEstimate(); }
  void onCommentBack() { unDisplay(); }
  void sendEstimate();
  void onCompleteSendEstimateInfo(int workId);

 private:
  int workId_ = 0;
  OrvoConnector loader{*this};
};

}  // namespace solvane
