#pragma once

#include <string>
#include <vector>

#include "comshogi/Codes.h"
#include "shell/board/MoveUnderWay.h"

namespace solvane {

class Clip;
class KomaAllForSakuiMc;
class SakuiMc;
class ShogibanSakuiMc;

/// Turns the creator's taps into moves of both sides, and keeps the line up to the ply that is shown. It asks only
/// that every attack is a check and every defence gets out of it. The position before the move under way is the
/// clips' codes.
class SakuiMgr : public MoveUnderWay<KomaAllForSakuiMc> {
 public:
  explicit SakuiMgr(SakuiMc& screen) : screen_(screen) {}

  ShogibanSakuiMc* shogibanMc = nullptr;

  /// The attacker is to move.
  bool tebanFlg = true;
  int turnCode = ShogiConst::TURN_CODE_SENTE;
  int progress = 0;
  /// The position of the ply shown, those of all plies up to it, and the moves between them.
  std::string csv;
  std::vector<std::string> csvs;
  MoveList ansproHands;

  void copyInfo(ShogibanSakuiMc& board);
  void startAnswer();

  void onKomaClick(const std::string& xybn, int komaNumber, int kind);
  /// In the board's own coordinates.
  void onShogibanClick(double x, double y);
  /// Drops the selection and hides the marker.
  void backKoma();
  void nari();
  void funari();

  /// Replays a recorded move, without asking any rule.
  void playNext(Xyxyn move, int ply);
  void playBack(int ply);

  /// The moves up to the ply shown, each followed by "_".
  std::string getAnsProHandString2() const;
  /// The position as the clips have it. Pieces of one kind may be numbered otherwise than in `csv`.
  std::string getNowCsv() const;

 private:
  void select(KomaAllForSakuiMc& piece);
  bool isPlaceKoma(int file, int rank) const;
  void placeKoma(int file, int rank);
  void placeKomaAfter();
  Xyxyn getAnsInfo() const;

  /// The alert that refuses the move just made; null for a move that stands.
  Clip* refusal() const;
  bool isOute() const;
  bool mineKingOute() const;
  void takeBack();

  void append(Xyxyn move);
  void setPly(int ply);
  void tellMochigoma();

  SakuiMc& screen_;
};

}  // namespace solvane
