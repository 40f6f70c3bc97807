/*
 * Checks the precomputed move tables, one per kind, in a version for play and one for the
 * evaluation. One test counts the entries of each table, which catches a missing or surplus move
 * anywhere; the other spells out single lists, since callers can depend on their order. A table is
 * looked up by a piece's four-character code.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "Boards.h"
#include "comshogi/KomaConst.h"

namespace solvane {
namespace {

using namespace ShogiConst;

/// Keys, moves, drops, promotions, keys without a move.
using Sizes = std::array<int, 5>;

std::vector<Sizes> sizesOf(const KomaConst::MoveTables& tables) {
  std::vector<Sizes> all;
  for (const MoveTable& table : tables) {
    auto& [keys, moves, drops, promotions, empty] = all.emplace_back();
    for (int code = 0; code <= 9999; ++code) {
      // Adding 10000 and cutting the first digit keeps leading zeros, so 101 is looked up as 0101,
      // a pawn in sente's hand.
      const MoveList* list = table.find(std::to_string(10000 + code).substr(1));
      if (!list) continue;
      ++keys;
      moves += list->size();
      drops += std::ranges::count_if(*list, &Xyxyn::isDrop);
      promotions += std::ranges::count_if(*list, &Xyxyn::promotes);
      empty += list->empty();
    }
  }
  return all;
}

TEST(MoveTable, HasTheKnownSizes) {
  // 326 keys are 81 squares for two owners and two forms, plus two hands; the king has no hand
  // keys here. Pawn drops are 8 ranks of 9 files for two sides, 144, and knights lose one more
  // rank, 126. The 54 pawn promotions are three target ranks of 9 files for each side.
  const std::vector<Sizes> play = {{326, 1156, 144, 54, 18}, {326, 1858, 144, 378, 18}, {326, 1214, 126, 96, 36},
                                   {326, 1896, 162, 246, 0}, {326, 1826, 162, 0, 0},    {326, 7046, 162, 1188, 0},
                                   {326, 4834, 162, 832, 0}, {324, 2176, 0, 0, 0}};
  // The evaluation promotes only where a piece could not move on otherwise, so the pawn keeps 18
  // of its 54 promotions. The king gains 162 drops.
  const std::vector<Sizes> value = {{326, 1120, 144, 18, 18}, {326, 1624, 144, 144, 18}, {326, 1182, 126, 64, 36},
                                    {326, 1650, 162, 0, 0},   {326, 1826, 162, 0, 0},    {326, 5858, 162, 0, 0},
                                    {326, 4002, 162, 0, 0},   {326, 2338, 162, 0, 0}};
  EXPECT_EQ(sizesOf(KomaConst::nextMovables()), play);
  EXPECT_EQ(sizesOf(KomaConst::nextMovablesForValue()), value);
}

Koma onlyPiece(std::string_view word) {
  const Ban ban = boardOf(word);
  // Returned by value, because the board it belongs to ends with this function.
  return *std::ranges::find_if(ban.pieces(), [](const Koma& koma) { return !koma.xy().isOutOfPlay(); });
}

TEST(MoveTable, ListsByRankThenFileThenPromotion) {
  // The plain move comes before the promoted one. On the last rank a pawn has only the promotion,
  // since it could not move from there again.
  const std::pair<const char*, const char*> cases[] = {
      {"P53", "53520 53521"},
      {"P52", "52511"},
      {"P51", ""},
      {"+P55", "55440 55540 55640 55450 55650 55560"},
      {"+p55", "55540 55450 55650 55460 55560 55660"},
      {"L54", "54511 54520 54521 54530 54531"},
      {"N55", "55430 55431 55630 55631"},
      {"n56", "56481 56681"},
      {"S53", "53420 53421 53520 53521 53620 53621 53440 53441 53640 53641"},
      {"s54", "54430 54630 54450 54550 54650"},
      {"G11", "11210 11120"},
      {"b54",
       "54210 54810 54320 54720 54430 54630 54450 54650 54360 54760 54270 54271 54870 54871 54180 54181 54980 54981"},
      {"+R11", "11210 11310 11410 11510 11610 11710 11810 11910 11120 11220 11130 11140 11150 11160 11170 11180 11190"},
      {"K11", "11210 11120 11220"},
      {"k*", ""},
      {"+P*", ""},
  };
  for (const auto& [piece, moves] : cases) EXPECT_EQ(textOf(onlyPiece(piece).getNextMovables()), moves) << piece;
  EXPECT_THAT(textOf(onlyPiece("P*").getNextMovables()), testing::MatchesRegex("01120 01220 .* 01890 01990"));
  EXPECT_THAT(textOf(onlyPiece("n*").getNextMovables()), testing::MatchesRegex("03110 03210 .* 03870 03970"));
  EXPECT_EQ(textOf(onlyPiece("L54").getNextMovablesForValue()), "54511 54520 54530");
}

}  // namespace
}  // namespace solvane
