#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "comshogi/Codes.h"
#include "comshogi/Koma.h"

namespace solvane {

/// Pieces of one board, in ascending number. Valid as long as that board is.
using KomaList = std::vector<const Koma*>;

/// One position: the 40 pieces, the side to move and the last move. Make one with `ShogiUtil::getBanByCsvAndTc`.
/// A board is a value: to try a move, copy the board and play the move there.
///
/// `b` is an owner, `kn` a piece number, (x, y) a file and a rank. A number that names no piece gives false.
class Ban {
 public:
  int b = ShogiConst::KOMA_SENTE;  ///< Owner to move; follows `tc`.
  int progress = 0;                ///< Moves applied to this board.
  Xyxyn xyxyn;                     ///< The last of them.
  /// By piece number. Element 0 stays the empty piece.
  std::array<Koma, ShogiConst::KOMA_COUNT + 1> komas;
  /// The position string: as it was given until the first move, then rebuilt after each.
  std::string csv{ShogiConst::DEFAULT_CSV};
  int tc = ShogiConst::TURN_CODE_SENTE;

  /// The pieces that the last move moved and captured, as they are now, or the empty piece.
  const Koma& lastkoma() const { return komas[lastKn_]; }
  const Koma& torikoma() const { return komas[toriKn_]; }

  // The position and its moves (Ban.cpp).

  /// False, with the board unchanged, unless the string begins with 40 well-formed codes.
  [[nodiscard]] bool setCsv(std::string_view position);
  /// Rebuilds `csv` from the pieces.
  void tellCsv();
  void setTc(int turnCode);
  void changeTc();
  int getTcByKoma(const Koma& koma) const;

  /// Plays the move without asking any rule. One that names no piece of the side to move changes nothing.
  void moveByXyxyn(Xyxyn move);
  /// Puts a piece of this board into the hand of that side, unpromoted.
  void moveDaiByTc(Koma& koma, int turnCode);
  /// Plays the move on this board and gives its `csv`.
  std::string getAfterCsvByXyxyn(Xyxyn move);
  /// A copy of this board with the move played.
  [[nodiscard]] Ban after(Xyxyn move) const;
  /// Turns the board round. The side to move and the last move stay.
  void exeHifuminEye();

  /// Pieces 1 to 40.
  std::span<const Koma> pieces() const { return std::span(komas).subspan(1); }
  /// The empty piece for a number outside 1 to 40.
  const Koma& getKomaByKn(int kn) const { return komas[kn >= 1 && kn <= ShogiConst::KOMA_COUNT ? kn : 0]; }

  // The lowest-numbered piece on a square, or of a kind in hand; null when there is none.
  const Koma* getSelectionKomaByXy(Xy xy) const;
  const Koma* getSelectionKomaByXyb(Xy xy, int owner) const;
  const Koma* getKomaByXy(Xy xy) const { return getSelectionKomaByXy(xy); }
  const Koma* getKomaByXyb(Code<3> xyb) const { return getSelectionKomaByXyb({xyb[0], xyb[1]}, digitValue(xyb[2])); }
  Koma* getSelectionKomaByXy(Xy xy);
  Koma* getSelectionKomaByXyb(Xy xy, int owner);
  Koma* getKomaByXy(Xy xy) { return getSelectionKomaByXy(xy); }
  Koma* getKomaByXyb(Code<3> xyb) { return getSelectionKomaByXyb({xyb[0], xyb[1]}, digitValue(xyb[2])); }

  /// Pieces in the owner's hand, kings left out.
  int getAllMochigomaCount(int owner) const;
  /// Pieces in the owner's hand, pawns left out.
  int getMochigomaCount(int owner) const;

  // Reach (BanReach.cpp).

  bool isExistAnyKoma(int x, int y) const;
  bool isMineKomaByXyb(int x, int y, int owner) const;
  bool isEnemyKomaByXyb(int x, int y, int owner) const;
  bool isKomaExistBetween(Xy from, Xy to) const;
  /// Whether the piece can go to the square or be dropped there, as far as the other pieces allow.
  bool isMovableByKnAndXyForCheck(int kn, int x, int y) const;
  /// The same for a move out of the piece's table, whose geometry needs no second look.
  bool isMovableByKnAndXyForAbles(int kn, int x, int y, char action) const;
  /// Whether the piece covers the square: unlike the tests above, also when it defends an own piece there.
  bool isMovableByKnAndXyForValue(int kn, int x, int y) const;
  bool isMovableByKomaAndXyForValue(const Koma& koma, int x, int y) const;

  // Check (BanCheck.cpp). A side without a king on the board is never in check.

  /// The first king, or rook, that the owner holds, wherever it is; null when there is none.
  const Koma* getGyokuByB(int owner) const;
  const Koma* getHishaByB(int owner) const;
  bool isCheckByKoma(const Koma& target, const Koma& attacker) const;
  /// Whether the owner's king is attacked.
  bool isCheckByB(int owner) const;
  /// Whether the owner's king is attacked by that piece or by any lance, rook or bishop.
  bool isCheckByKomaAndJumpKomaAndB(const Koma& koma, int owner) const;
  bool isCheckByKomaAndJumpKoma(const Koma& koma) const;
  bool isCheckByJumpKomaAndB(int owner) const;
  /// Whether the move gives check, directly or by discovery.
  bool isCheckByXyxyn(Xyxyn move) const;
  /// Whether the move leaves the mover's own king attacked.
  bool isFreeCheckByXyxyn(Xyxyn move) const;

  // Move lists (BanMoves.cpp). Only the side to move has moves. "FinPoan" is a pawn drop that mates.

  /// The legal moves: pieces from 40 down to 1, each kind in hand once, each piece's moves in table order.
  MoveList getAbleHands() const;
  /// The same, with mating pawn drops left in.
  MoveList getAbleHandsWithoutFinPoan() const;
  MoveList getAbleHandsByKomaWithoutFinPoan(const Koma* koma) const;
  /// The checking moves, mating pawn drops included: pieces from 1 up to 40.
  MoveList getAbleHandsOnlyCheck(int owner) const;
  MoveList getAbleHandsByKomaOnlyCheck(const Koma& koma) const;

  /// Whether the owner has two unpromoted pawns on one file.
  bool isNifuByB(int owner) const;
  bool isNifu() const { return isNifuByB(b); }
  /// `isNifu`, remembered in `BanConst::isNifuCache` when true.
  bool isNifuFromC() const;
  /// Whether the move is a pawn drop after which the mover has two unpromoted pawns on one file.
  bool isNifuByXyxyn(Xyxyn move) const;

  // Mate (BanMate.cpp).

  /// Whether the side to move has no legal move, in check or not.
  bool isCheckmateForResign() const;
  /// Whether the side to move is in check and can neither flee, capture nor interpose.
  bool isCheckmateForValue() const;
  bool isCheckmateByXyxyn(Xyxyn move) const;
  bool isCheckmateForResignByXyxyn(Xyxyn move) const;
  /// `isCheckmateByXyxyn` as the pawn-drop rule asks it, with its lines in the diagnostic log.
  bool isCheckmateByXyxynForFinPoan(Xyxyn move) const;
  KomaList getCheckKomasByGyoku(const Koma& gyoku) const;
  /// Whether a piece other than a king can legally capture the target.
  bool isAttackByTarget(const Koma& target) const;
  /// Whether the piece may go to the square under every rule but that of forced promotion.
  bool isMovableByKnAndXy(int kn, int x, int y) const;
  /// Whether the side to move can legally put a piece other than a king between the two squares, or on the square.
  bool isObstruction(Xy from, Xy to) const;
  bool isObstructionAnyKoma(int x, int y) const;

  // Features for judging a position (BanValue.cpp). A piece that is not on the board gives false or an empty list.

  /// One move to each square that the piece can go to, whatever that means for its king or its pawn files.
  MoveList getAbleHandsByKomaWithoutFinPoanForValue(const Koma* koma) const;
  /// Attacked and not defended.
  bool isFreeByKoma(const Koma& koma) const;
  bool isFreeByKn(int kn) const { return isFreeByKoma(getKomaByKn(kn)); }
  /// Attacked by a piece of no higher kind.
  bool isGetedByKoma(const Koma& koma) const;
  /// More attackers than defenders.
  bool isCountLoseByKoma(const Koma& koma) const;
  /// Free, or attacked by a cheaper piece that is at most a gold.
  bool isPreFreeByKoma(const Koma& koma) const;
  /// The own pieces that it defends.
  KomaList getDefensedKoma(const Koma& koma) const;
  /// The enemy pieces that it attacks, pawns left out.
  KomaList getAttackedKoma(const Koma& koma) const;
  bool isAttack(const Koma& koma) const { return !getAttackedKoma(koma).empty(); }
  /// Whether, after a drop, this piece is no pawn, attacks nothing and stands over two files from its own king.
  bool isNotAttackKing(const Koma& koma) const;
  /// Whether it is a pawn, lance or knight that has reached or passed the rank of the king of the side to move.
  bool isPlaceBackGyoku(const Koma& koma) const;
  std::vector<Xy> getPromotionXyByKoma(const Koma& koma) const;
  /// Whether it can promote on a square that no enemy piece covers now.
  bool isFreePromotion(const Koma& koma) const;
  /// 1 to 4, by how many pawns have left the ranks where pawns start.
  int getValuesKeyForProgress() const;
  /// 1 to 3, by the files between the kings; 0 when one is out of play.
  int getValuesKeyForTactics() const;
  /// Those two digits.
  std::string getValuesKey() const;

 private:
  /// Pieces `first` to `last`, both included.
  std::span<const Koma> pieces(int first, int last) const { return std::span(komas).subspan(first, last - first + 1); }
  std::span<const Koma> piecesButKings() const { return pieces(1, ShogiConst::KOMA_NUMBER_ST_GYOKU - 1); }
  bool isPathBlocked(const Koma& koma, int x, int y) const;
  const Koma* getGyokuOnBoard(int owner) const;

  int lastKn_ = 0;
  int toriKn_ = 0;
};

}  // namespace solvane
