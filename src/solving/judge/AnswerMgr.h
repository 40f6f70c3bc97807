#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/board/MoveUnderWay.h"

namespace solvane {

class KomaAllMc;
class ShogibanMc;
class Solvane;

/// The judge. It turns taps into moves, compares them with the stored solution and plays the defender's stored replies.
/// It never asks the rules engine: a line is right because it is stored, and the pieces know where they can go. The
/// move under way is the solver's; its position before is that of the solver's last move.
class AnswerMgr : public MoveUnderWay<KomaAllMc> {
 public:
  using Line = std::vector<std::string>;

  explicit AnswerMgr(Solvane& root) : root_(root) {}

  // Copied from the board's work.
  int workId = 0;
  int unitId = 0;
  std::string csv;
  int progressCnt = 0;
  std::string answerCsv;
  std::string title;
  int level = 0;
  std::string arrayFlg;
  int lightCount = 0;

  /// It is the solver's turn.
  bool tebanFlg = true;
  /// The plies of this attempt: their number, the solver's last, and all of them.
  int progress = 0;
  std::string ansInfo;
  Line ansproHands;

  /// The stored variations, as texts and as plies.
  std::vector<std::string> answerUnitCsv;
  std::vector<Line> answerHand;
  int answerKindCnt = 0;
  /// The variation that the line is on, from 1, after and before the last judgement; 0 for none.
  int nowAnsKind = 0;
  int oldAnsKind = 0;
  /// A wrong check waits out the reply delay, so that a double touch can still take it back.
  bool uncorrectFlg = false;
  int doubletouch = 0;

  // The delays, which the board steps: 0 while idle, and started by setting them to 1.
  int gyokukataCounter = 0;
  int uncollectCounter = 0;
  int collectCounter = 0;

  int timerCounter = 1;
  int timerSecond = 0;
  int designCode = 1;
  std::string oldMarqueeStr;

  // Starting (AnswerMgr.cpp).

  void copyInfo(ShogibanMc& board);
  void startAnswer();
  /// Back to the solver's first move, with no delay running.
  void valueFormat();
  void devideAnswerUnitCsv();
  void devideHandAnswer();
  void doTimer();
  void addAnswerListener();
  void removeAnswerListener();

  // From taps to a move (AnswerMgrMoves.cpp).

  void onKomaClick(const std::string& xybn, int komaNumber, int kind);
  /// The point is in the board's coordinates.
  void onShogibanClick(double x, double y);
  void backKoma();
  /// Whether the solver's piece may move to that square, or be dropped on it.
  bool canGo(const KomaAllMc& piece, int file, int rank) const;
  bool isPlaceKoma(int file, int rank) const;
  void placeKoma(int file, int rank);
  void nari();
  void funari();
  void placeKomaAfter();
  bool isExistSenteKoma(int file, int rank) const;
  bool isExistGoteKoma(int file, int rank) const;
  /// Null for an empty square.
  KomaAllMc* getKoma(int file, int rank) const;
  std::string getNowCsv() const;
  void tellMochigoma();

  // From a move to its verdict (AnswerMgrVerdict.cpp).

  void judgeAnswer();
  /// The variation that the solver's last move is on; 0 for none.
  int getHandCollect() const;
  bool isOute() const;
  void doGyokukata();
  void doGyokukataAfter();
  void doUnCollect();
  void unCollectAfter();
  void pre();
  void doCollectAfter();
  void doCollectAfterForFestival();

 private:
  static constexpr int kMiddleRank = 5;

  void select(const std::string& xybn, int komaNumber, int kind);
  void playPieceEffect();
  void takeBackByDoubleTouch();
  /// Undoes the solver's last move and selects its piece again.
  void takeBack();
  /// The defender's piece that can make a stored reply; null when there is none.
  KomaAllMc* moverOf(std::string_view reply) const;
  /// The slot of the known wrong line that has just been played; 0 for none.
  int knownWrongLine() const;
  void displayArrows(int slot);
  void formatArrows();
  void markAnswered();

  Solvane& root_;
  ShogibanMc* shogibanMc = nullptr;
};

}  // namespace solvane
