/*
 * Holds the root's work for the solving board: laying out the pieces, counting those in hand,
 * testing squares, and starting or ending the effects for a solved work. The piece list kma is
 * shared by the layout and the square tests, so the tests answer for the pieces as they stand now.
 */
#include "art/Effects.h"
#include "shell/Solvane.h"
#include "shell/board/PieceSet.h"
#include "shell/common/EffectMc.h"
#include "solving/board/KomaAllMc.h"
#include "solving/board/ShogibanMc.h"

namespace solvane {

using namespace SolvaneConst;

void Solvane::setDefaultKoma(std::string_view csv) {
  shogiban_mc.format();
  komas = split(csv, "_");
  layOut(kma, csv);
  tellMochigoma();
}

void Solvane::addMochigoma(int kind, std::string_view xybn) { countHandPiece(kind, xybn, sentePos, gotePos); }

void Solvane::tellMochigoma() { hand_counts_mc.tell(sentePos); }

// Moves the pieces out of sight by x alone; their other state stays.
void Solvane::komaFormat() {
  for (KomaAllMc& piece : kma) piece.x = PieceClip::kOffStageX;
}

void Solvane::deleteMochigomaStr() { hand_counts_mc.blank(); }

bool Solvane::isKomaExistBetween(std::string_view xybn, int file, int rank) const {
  return isAnyBetween(xybn, file, rank, [this](int f, int r) { return isExistAnyKoma(f, r); });
}

bool Solvane::isExistAnyKoma(int file, int rank) const { return pieceAt(kma, file, rank) != nullptr; }

void Solvane::effectCorrect() {
  effect_mc.end(EFFECT_FESTIVAL_START);
  // The effects are numbered from 1, so a draw of 0 to 3 among four becomes 1 to 4.
  effect_correct_mc[device().random.below(effect_correct_mc.size()) + 1].play(art::PassingEffect::kStartFrame);
}

void Solvane::unDisplayCorrectEffect() {
  for (Clip& effect : effect_correct_mc) effect.show(1);
}

void Solvane::endCelebrations() {
  unDisplayCorrectEffect();
  effect_ranking_mc.show(1);
  effect_mc.endCelebration();
}

// Files count from right to left: file 1 gives KOMAX_START plus half of KOMADX, and each further
// file lies one KOMADX to the left.
double Solvane::getArrowX(double file) { return KOMAX_START - (file - 1) * KOMADX + KOMADX / 2; }

double Solvane::getArrowY(double rank) { return KOMAY_START + rank * KOMADY - KOMADY / 2 - 2; }

}  // namespace solvane
