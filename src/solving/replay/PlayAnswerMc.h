#pragma once

#include "comshogi/Ban.h"
#include "shell/board/HandCounts.h"
#include "shell/common/Screen.h"

namespace solvane {

class KomaAllForPlayMc;
class SelectionPlayMc;
class WindowPlayCommentMc;

/// Shows a work's solution move by move, over its detail. The whole line is played once, at opening; a step only draws
/// one of the positions that this gave.
class PlayAnswerMc : public Screen {
 public:
  explicit PlayAnswerMc(Seat seat);

  Clip& shogiban_mc;
  SelectionPlayMc& selection_mc;
  Numbered<KomaAllForPlayMc> ks;
  HandCounts& hand_counts_mc;
  TextField& stepTxt;
  Clip& play_first;
  Clip& play_back;
  Clip& play_next;
  Clip& play_last;
  Clip& btn_play_back_page_mc;
  Clip& btn_play_comment_mc;
  WindowPlayCommentMc& window_play_comment_mc;

  int workId = 0;
  /// The number of moves played in the position shown, and in the whole line.
  int progress = 0;
  int maxprogress = 0;
  Ban ban;
  std::string firstCsv;
  std::string csv;
  std::vector<std::string> komas;
  std::vector<std::string> answerList;
  /// The position of each step.
  std::vector<std::string> csvList;
  /// The target square of each move, as file and rank.
  std::vector<std::string> selectionList;
  HandTally sentePos{};
  HandTally gotePos{};

  /// Does not open without a position to show.
  void displayByWork(std::string_view position, std::string_view line, int id);
  void display();
  void unDisplay();
  void format();

  void setKoma(std::string_view position);
  void setDisplay();
  void setSelection();
  void setButton();
  void formatMochigoma() { sentePos = gotePos = {}; }
  void addMochigoma(int kind, std::string_view xybn) { countHandPiece(kind, xybn, sentePos, gotePos); }
  void tellMochigoma() { hand_counts_mc.tell(sentePos); }
  void deleteMochigomaStr() { hand_counts_mc.blank(); }

  void onPlayFirst() { stepTo(0); }
  void onPlayBack() { stepTo(progress - 1); }
  void onPlayNext() { stepTo(progress + 1); }
  void onPlayLast() { stepTo(maxprogress); }
  void onPlayBackPage();
  void onPlayComment();

 private:
  void playThrough(std::string_view line);
  void stepTo(int step);
};

}  // namespace solvane
