/*
 * Checks how a board reads its position string, applies a move and answers odd questions. A
 * position is 40 codes, each closed by an underscore: file, rank, owner (0 sente, 1 gote) and form
 * (1 plain, 2 promoted), with 0 and the kind instead of a square for a piece in hand. A move is
 * origin, target and a promotion digit, so 01550 drops a pawn on 55. The tests build a board, move
 * on it or on a copy, and compare strings and fields.
 */
#include <gmock/gmock.h>

#include <climits>

#include "Boards.h"

namespace solvane {
namespace {

using namespace ShogiConst;
using testing::ElementsAre;
using testing::StartsWith;

/// The empty problem as the editor saves it, without kind digits.
std::string savedProblem() {
  std::string csv;
  for (int kn = 1; kn <= KOMA_COUNT; ++kn) csv += kn == KOMA_NUMBER_ST_GYOKU ? "5111_" : "0011_";
  return csv;
}

TEST(Ban, KeepsItsStringUntilTheFirstMoveAndThenWritesKindForm) {
  const std::string given = savedProblem() + "extra_";
  Ban ban = boardOfCsv(given, TURN_CODE_GOTE);
  EXPECT_EQ(ban.csv, given);
  EXPECT_EQ(ban.komas[40].xybn, "0811");

  ban.moveByXyxyn("01550");
  // Gote dropped piece 1, so its code becomes 5511. The other 39 are now written with their kind
  // digits, and the text after the last code is gone.
  EXPECT_EQ(ban.csv, "5511" + std::string(TUME_CSV.substr(4)));
  EXPECT_EQ(ban.tc, TURN_CODE_SENTE);
  EXPECT_EQ(ban.b, KOMA_SENTE);
  EXPECT_EQ(ban.progress, 1);
  EXPECT_EQ(ban.xyxyn, "01550");
}

TEST(Ban, RefusesWhatIsNotFortyWellFormedCodes) {
  const std::string good(DEFAULT_CSV);
  // A whole string has 200 characters. These are empty, one code short, cut inside the last code,
  // closed by a digit, or shifted by one. The loop below spoils only the first code, for example
  // with rank 0, owner 2 or form 3.
  std::vector<std::string> bad = {"", good.substr(0, 195), good.substr(0, 198), good.substr(0, 199) + "1", "_" + good};
  for (const char* entry : {"1011_", "1321_", "1310_", "1313_", "a311_", "0X11_", "131_", "13111_", "1311,"}) {
    bad.push_back(entry + good.substr(5));
  }
  for (const std::string& csv : bad) {
    Ban ban = boardOfCsv(TUME_CSV);
    EXPECT_FALSE(ban.setCsv(csv)) << csv;
    EXPECT_EQ(ban.after("99990").csv, TUME_CSV);
    EXPECT_FALSE(ShogiUtil::getBanByCsvAndTc(csv, TURN_CODE_SENTE)) << csv;
  }
  EXPECT_TRUE(ShogiUtil::getBanByCsvAndTc(good.substr(0, 199), TURN_CODE_SENTE));
  EXPECT_TRUE(ShogiUtil::getBanByCsvAndTc(HANDICAP_CSV2, TURN_CODE_SENTE));
}

TEST(Ban, AppliesMovesWithoutAskingTheRules) {
  struct Case {
    const char *before, *move, *after;
  };
  // A captured piece changes hands and loses its promotion, and a mover can even take its own pawn
  // (39110). A drop uses the mover's lowest-numbered piece of the kind: in "p* P* P*" number 1 is
  // gote's, so number 2 lands on 55. A promoted silver stays promoted when the last digit is 0 or
  // absent.
  for (const auto& [before, move, after] : {
           Case{"S34", "34231", "+S23"},
           Case{"+S34", "34230", "+S23"},
           Case{"+S34", "3423", "+S23"},
           Case{"G39 +r28", "39280", "G28 R*"},
           Case{"G39 P11", "39110", "G11 P*"},
           Case{"p* P* P*", "01550", "p* P55 P*"},
           Case{"P*", "01551", "+P55"},
       }) {
    EXPECT_EQ(boardOf(before).getAfterCsvByXyxyn(move), boardOf(after).csv) << before << ' ' << move;
  }
}

TEST(Ban, ACopyRemembersTheLastMoveByItsOwnPieces) {
  const Ban captured = boardOf("G39 +r28 k51").after("39280");
  // The board returned by after is a copy, so its remembered pieces must lie in its own array:
  // gold 31 moved and rook 35 was taken.
  EXPECT_EQ(&captured.lastkoma(), &captured.komas[31]);
  EXPECT_EQ(&captured.torikoma(), &captured.komas[35]);
  EXPECT_EQ(captured.after("51520").torikoma().kn, 0);
}

TEST(Ban, AMoveWithoutAMoverChangesNothingAndIsLogged) {
  // In turn: an empty origin, gote's pawn on sente's turn, a pawn that is not in hand, and two
  // strings too short for a move.
  for (const std::string move : {"55540", "33340", "01550", "777", ""}) {
    const LogLines log;
    const Ban ban = boardOfCsv(DEFAULT_CSV).after(move);
    EXPECT_EQ(ban.csv, DEFAULT_CSV);
    EXPECT_EQ(ban.tc, TURN_CODE_SENTE);
    EXPECT_EQ(ban.progress, 0);
    EXPECT_THAT(log.lines, ElementsAre(StartsWith("e="), "try catch csv= " + ban.csv, "try catch xyxyn= " + move,
                                       "try catch tc= 1"));
  }
  EXPECT_FALSE(DiagnosticLog::isOn());
  EXPECT_EQ(ShogiUtil::getAfterCsvByCsvAndBAndXyxyn(savedProblem(), KOMA_SENTE, "01550"), savedProblem());
}

TEST(Ban, AnyTurnCodeButOneIsGote) {
  Ban ban = boardOfCsv(DEFAULT_CSV, 0);
  EXPECT_EQ(ban.b, KOMA_GOTE);
  ban.changeTc();
  EXPECT_EQ(ban.tc, TURN_CODE_SENTE);
  EXPECT_EQ(ShogiUtil::getTcByB("0"), TURN_CODE_SENTE);
  EXPECT_EQ(ShogiUtil::getBByTc(""), KOMA_GOTE);
}

TEST(Ban, CountsHandsWithoutKingsOrWithoutPawns) {
  const Ban ban = boardOfCsv(TUME_CSV);
  // Gote holds 39 pieces. This count leaves out the king and gives 38; the next leaves out the 18
  // pawns but keeps the king, hence 21.
  EXPECT_EQ(ban.getAllMochigomaCount(KOMA_GOTE), 38);
  EXPECT_EQ(ban.getMochigomaCount(KOMA_GOTE), 21);
  EXPECT_EQ(ban.getAllMochigomaCount(KOMA_SENTE), 0);
}

TEST(ShogiUtil, PreparesStringsFromElsewhere) {
  EXPECT_EQ(ShogiUtil::addGyoku(TUME_CSV.substr(0, 195)), TUME_CSV);
  EXPECT_EQ(ShogiUtil::addGyoku(TUME_CSV), TUME_CSV);
  EXPECT_EQ(ShogiUtil::transCsv(savedProblem()), TUME_CSV);
  EXPECT_EQ(ShogiUtil::transCsv("XX11_0_0302_5111"), "XX11_01_0102_");
  EXPECT_EQ(ShogiUtil::transCsv(""), "");
}

// The next two have most of their teeth under the sanitizers.

TEST(Ban, NumbersThatNameNoPieceOrSquareAreHarmless) {
  const Ban ban = boardOf("k51 R55 B44 P* K99");
  for (int wild : {INT_MIN, -1, 0, 41, INT_MAX}) {
    EXPECT_FALSE(ban.isMovableByKnAndXyForCheck(wild, 5, 4) || ban.isMovableByKnAndXyForAbles(wild, 5, 4, '0') ||
                 ban.isMovableByKnAndXyForValue(wild, 5, 4) || ban.isMovableByKnAndXy(wild, 5, 4) ||
                 ban.isFreeByKn(wild));
    EXPECT_EQ(ShogiUtil::getKknByKn(wild), 0);
    EXPECT_FALSE(ban.isExistAnyKoma(wild, 1) || ban.isObstructionAnyKoma(wild, 5));
    for (const Koma& koma : ban.pieces()) ban.isMovableByKnAndXyForCheck(koma.kn, wild, wild);
  }
  EXPECT_FALSE(ban.isKomaExistBetween("", "zz"));
  EXPECT_TRUE(Ban().getAbleHands().empty());
}

TEST(Ban, MovesToNowhereLeaveABoardThatCanStillBeAsked) {
  // Each origin holds a piece of sente's, so the move counts even where the target is no square,
  // is the origin itself, or holds gote's king.
  for (const char* move :
       {"77000", "77050", "7770", "77XX1", "59\xff\xfe", "28__9", "59a10", "88881", "59510 and more"}) {
    Ban ban = boardOfCsv(DEFAULT_CSV).after(move);
    EXPECT_EQ(ban.progress, 1) << move;
    for (int tc : {TURN_CODE_SENTE, TURN_CODE_GOTE}) {
      ban.setTc(tc);
      EXPECT_FALSE(ban.isCheckmateForResign() || ban.isCheckmateForValue()) << move;
      ban.getAbleHandsOnlyCheck(ban.b);
      ban.exeHifuminEye();
    }
  }
}

}  // namespace
}  // namespace solvane
