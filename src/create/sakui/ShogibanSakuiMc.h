#pragma once

#include "create/sakui/SakuiMgr.h"
#include "shell/common/Screen.h"

namespace solvane {

struct CreationRecord;

/// The board of the creator's-solution screen. It hands taps and the prompt's answers to its controller.
class ShogibanSakuiMc : public AppClip {
 public:
  ShogibanSakuiMc(Seat seat, SakuiMc& screen);

  Clip& shogiban_design_mc;
  SakuiMgr answerMgr;
  /// The start position.
  std::string csv;

  void setInfo(const CreationRecord& record);
  /// Zeroes the screen's hand tallies.
  void format();
  void startAnswer();
  void addAnswerListener();

  void onKomaClick(const std::string& xybn, int komaNumber, int kind) { answerMgr.onKomaClick(xybn, komaNumber, kind); }
  void onBtnNari();
  void onBtnFuNari();
  void onBtnNariCancel();

  void formatMs();
  /// This board shows no reachable squares, whatever the light setting.
  bool lightMovable(const KomaAllForSakuiMc&) { return false; }

 private:
  SakuiMc& screen_;
  Numbered<Clip> squareMarks_;
};

}  // namespace solvane
