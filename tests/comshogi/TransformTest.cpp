/*
 * Checks the conversions of positions and moves into mirrored or turned form, and the reading and
 * naming of Japanese notation. Most are plain functions from string to string; only the turn of a
 * whole board works on a Ban in place.
 */
#include <gmock/gmock.h>

#include "Boards.h"

namespace solvane {
namespace {

using namespace ShogiConst;
using namespace ShogiUtil;

TEST(Transform, MirrorsSquaresButNotHands) {
  EXPECT_EQ(transLR2("1311_0511_0011_XX11_"), "9311_0511_0011_XX11_");
  // Rank 3 becomes 10 - 3 = 7 and the owner flips, while the file stays. A piece in hand changes
  // only its owner.
  EXPECT_EQ(transSG2("1312_0511_0001_XX11_"), "1702_0501_0011_XX01_");
  EXPECT_EQ(transLRByXyxyn("77760"), "37360");
  EXPECT_EQ(transLRByXyxyn("01350"), "01750");
  EXPECT_EQ(transSGByXyxyn("28221"), "22281");
  EXPECT_EQ(transSGByXyxyn("01340"), "01360");
}

TEST(Transform, SortsWithinEachKind) {
  // Equal pieces are interchangeable, so their codes are put in ascending order and mirrored
  // positions can be compared as strings.
  EXPECT_EQ(sortCsv(boardOf("K59 k51 R28 r* P97 p13").csv), boardOf("k51 K59 r* R28 p13 P97").csv);
  EXPECT_EQ(transLR(DEFAULT_CSV), transSG(DEFAULT_CSV));
  EXPECT_EQ(transLR(transSG2(DEFAULT_CSV)), DEFAULT_CSV);

  // This flag is shared by the whole process. While it is set transLR no longer sorts, and it must
  // be cleared again or later tests would see it.
  komaoti = true;
  EXPECT_EQ(transLR(HANDICAP_CSV2), transLR2(HANDICAP_CSV2));
  komaoti = false;
}

TEST(Transform, TurnsTheBoardButNotTheTurn) {
  Ban ban = boardOfCsv(TUME_CSV, TURN_CODE_GOTE).after("06121");
  ban.exeHifuminEye();
  // Gote's promoted rook on 12 becomes sente's on 98, and the king goes from 51 to 59.
  EXPECT_THAT(ban.csv, testing::EndsWith("9802_0601_0701_0701_5901_0801_"));
  EXPECT_EQ(ban.lastkoma().b, KOMA_SENTE);
  EXPECT_EQ(ban.tc, TURN_CODE_SENTE);
  EXPECT_EQ(ban.xyxyn, "06121");
}

TEST(Notation, BuildsAMoveOnlyWithAPromotionThatTheZoneAllows) {
  const Ban ban = boardOf("S44 r56 G43 +P23 P*");
  // A move that enters the zone may promote, and a piece that is promoted already accepts the
  // digit too. A gold or a drop does not, and the result is then an empty move.
  const std::pair<const char*, bool> cases[] = {{"44331", true},  {"44351", false}, {"56571", true}, {"56551", false},
                                                {"43421", false}, {"23221", true},  {"01550", true}, {"01521", false}};
  for (const auto& [text, allowed] : cases) {
    const Xyxyn move = text;
    EXPECT_EQ(pieceAt(ban, move.from()).getXyxynByNextXyn(move.to().x(), move.to().y(), move.action()),
              allowed ? move : Xyxyn());
  }
}

TEST(Notation, ReadsJapaneseMoves) {
  // A promotion becomes A, a declined one J, and the marks and 右 fall away. In a second move the
  // file digit keeps its full width.
  const std::pair<const char*, const char*> cases[] = {
      {"▲７六歩", "76歩"},     {"△２二角成", "22角A"}, {"▼３三桂不成", "33桂J"},        {"▽同歩", "同歩"},
      {"△５二金右", "52金右"}, {"▲２三成香", "23A香"}, {"▲７六歩△７四歩", "76歩７4歩"},
  };
  for (const auto& [fugo, code] : cases) EXPECT_EQ(transCodeByFugo(fugo), code);
}

TEST(Notation, NumbersTheFaces) {
  EXPECT_EQ(getKomaFrameByKnAndXybn(40, "5901"), 8);
  EXPECT_EQ(getKomaFrameByKnAndXybn(36, "8212"), 36);
  EXPECT_EQ(getNariFrameByKkn(KOMA_KIND_KAKU), 15);
  EXPECT_EQ(getNariFrameByKkn(KOMA_KIND_KIN), std::nullopt);
}

}  // namespace
}  // namespace solvane
