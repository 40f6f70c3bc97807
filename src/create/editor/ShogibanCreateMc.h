#pragma once

#include "create/CreationRecord.h"
#include "shell/board/HandCounts.h"
#include "shell/common/Screen.h"

namespace solvane {

class CreateMc;
class KomaAllForCreateMc;

/// The board of the position editor. It moves the screen's 40 pieces between the squares and the two hands, and
/// forbids only two pieces on a square, a promoted gold or king, and taking the first king off the board.
class ShogibanCreateMc : public AppClip {
 public:
  static constexpr Point kOrigin{4, 119};
  /// Where the save button stands; while a piece is selected it is out of reach.
  static constexpr double kSaveButtonX = -37.9;
  static constexpr double kSaveButtonAwayX = -100;

  ShogibanCreateMc(Seat seat, CreateMc& screen);

  Clip& shogiban_design_mc;

  bool komaSelectionFlg = false;
  int selectionKomaNumber = 0;
  int selectionKomaKindNumber = 0;
  std::string selectionXybn;
  KomaAllForCreateMc* selectionKoma = nullptr;
  HandTally sentePos{};
  HandTally gotePos{};
  /// The position that it was opened with.
  std::string csv;

  void startEdit(const CreationRecord& record);
  void format();
  void tellMochigoma();

  void onShogibanClick(double tapX, double tapY) { onShogibanXYClick(getClickX(tapX), getClickY(tapY)); }
  /// A rank above the board means the defender's hand, one below it the attacker's.
  void onShogibanXYClick(int file, int rank);
  void onKomaClick(std::string_view xybn, int number, int kind);
  void onKomaRoll(double rollX, double rollY);
  void komadaiForce();
  /// Ends the selection.
  void backKoma();

 private:
  static int getClickX(double tapX);
  static int getClickY(double tapY);
  static bool isBanjo(int file, int rank);
  static bool isSenteFromRoll(double rollY);
  static bool isNariFromRoll(double rollY);

  const KomaAllForCreateMc* getKoma(int file, int rank) const;
  bool isExistSenteKoma(int file, int rank) const;
  bool isExistGoteKoma(int file, int rank) const;
  bool isPlaceKoma(int file, int rank) const;
  void placeKoma(int file, int rank);

  void komaRollDisplay(int file, int rank, int kind);
  void komaRollPosition(int file, int rank);
  void komaRollKind(int kind);

  CreateMc& screen_;
};

}  // namespace solvane
