#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "comshogi/ShogiConst.h"

namespace solvane {

/// A position whose numbers of legal lines are known. The tests check the shallow ones, the benchmark the deepest.
struct PerftPosition {
  std::string_view csv;
  int tc;
  std::vector<std::uint64_t> counts;  ///< At depth 1, 2, ...
};

inline const PerftPosition kOpening{
    ShogiConst::DEFAULT_CSV, ShogiConst::TURN_CODE_SENTE, {30, 900, 25470, 719731, 19861490}};

inline const PerftPosition kMiddleGame{
    "4202_6311_9411_7411_2401_1411_6501_2511_8601_7601_3601_1601_9701_0111_0111_0111_0111_0111_9111_1111_"
    "9901_1901_2111_7311_8901_0311_4301_3501_2701_0411_2211_3701_0501_0511_9801_0601_6611_3911_1211_2901_",
    ShogiConst::TURN_CODE_GOTE,
    {207, 28684, 4809015}};

/// The most legal moves that a position can have. An engine that allows a mating pawn drop counts too many here.
inline const PerftPosition kMostMoves{
    "0101_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_8901_6901_"
    "4901_0201_0301_0311_0311_0311_5201_3201_2201_0401_0501_0511_0511_0511_9101_0601_5301_0701_1211_7201_",
    ShogiConst::TURN_CODE_SENTE,
    {593, 105677, 53393368}};

}  // namespace solvane
