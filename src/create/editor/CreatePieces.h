#pragma once

#include "shell/board/PieceClip.h"

namespace solvane {

class CreateMc;

inline constexpr BoardLayout kEditorLayout{{SolvaneConst::KOMAX_START_C, SolvaneConst::KOMAY_START_C},
                                           {SolvaneConst::KOMADX_C, SolvaneConst::KOMADY_C},
                                           SolvaneConst::KOMADAI_SENTE_C,
                                           SolvaneConst::KOMADAI_GOTE_C};

/// How far the detail's board lies below its constants.
inline constexpr double kDetailHosei = 205;

constexpr BoardLayout detailLayout(double drop) {
  using namespace SolvaneConst;
  return {
      {KOMAX_START_CD, KOMAY_START_CD + drop}, {KOMADX_CD, KOMADY_CD}, KOMADAI_SENTE_CD + drop, KOMADAI_GOTE_CD + drop};
}

inline constexpr BoardLayout kCreateDetailLayout = detailLayout(kDetailHosei);

/// A piece of one of the creation screen's boards, which counts itself into the screen's hand tallies.
class CreatePiece : public PieceClip {
 protected:
  CreatePiece(Seat seat, CreateMc& screen, const BoardLayout& boardLayout);

 private:
  void enteredHand() override;

  CreateMc& screen_;
};

class KomaAllForCreateMc : public CreatePiece {
 public:
  KomaAllForCreateMc(Seat seat, CreateMc& screen);
};

class KomaAllForCreateDetailMc : public CreatePiece {
 public:
  KomaAllForCreateDetailMc(Seat seat, CreateMc& screen);

  /// The piece is placed `kDetailHosei` lower.
  bool hoseiFlg = false;

  void setLocationFromXybn(std::string_view newCode);
};

/// Marks the selected piece of the editor. A click on it ends the selection.
class SelectionCreateMc : public Clip {
 public:
  SelectionCreateMc(Seat seat, CreateMc& screen);

  void setLocation(std::string_view xybn, int komaNumber);
  void unDisplay();
};

}  // namespace solvane
