#pragma once

#include <string_view>

namespace solvane::ShogiConst {

// Files, ranks and pieces.
inline constexpr int BANX = 9;
inline constexpr int BANY = 9;
inline constexpr int KOMA_COUNT = 40;

// Kinds: pawn, lance, knight, silver, gold, rook, bishop, king. A promoted piece keeps its kind.
inline constexpr int KOMA_KIND_FU = 1;
inline constexpr int KOMA_KIND_KYO = 2;
inline constexpr int KOMA_KIND_KEI = 3;
inline constexpr int KOMA_KIND_GIN = 4;
inline constexpr int KOMA_KIND_KIN = 5;
inline constexpr int KOMA_KIND_HISHA = 6;
inline constexpr int KOMA_KIND_KAKU = 7;
inline constexpr int KOMA_KIND_GYOKU = 8;

// Faces, which the rules never use: the second king and the promoted pieces.
inline constexpr int KOMA_KIND_OU = 9;
inline constexpr int KOMA_KIND_TO = 10;
inline constexpr int KOMA_KIND_NKYO = 11;
inline constexpr int KOMA_KIND_NKEI = 12;
inline constexpr int KOMA_KIND_NGIN = 13;
inline constexpr int KOMA_KIND_RYU = 14;
inline constexpr int KOMA_KIND_UMA = 15;

// The pieces are numbered kind by kind: how many each kind has, and its first number.
inline constexpr int COUNT_FU = 18;
inline constexpr int COUNT_KYO = 4;
inline constexpr int COUNT_KEI = 4;
inline constexpr int COUNT_GIN = 4;
inline constexpr int COUNT_KIN = 4;
inline constexpr int COUNT_HISHA = 2;
inline constexpr int COUNT_KAKU = 2;
inline constexpr int COUNT_GYOKU = 2;
inline constexpr int KOMA_NUMBER_ST_FU = 1;
inline constexpr int KOMA_NUMBER_ST_KYO = 19;
inline constexpr int KOMA_NUMBER_ST_KEI = 23;
inline constexpr int KOMA_NUMBER_ST_GIN = 27;
inline constexpr int KOMA_NUMBER_ST_KIN = 31;
inline constexpr int KOMA_NUMBER_ST_HISHA = 35;
inline constexpr int KOMA_NUMBER_ST_KAKU = 37;
inline constexpr int KOMA_NUMBER_ST_GYOKU = 39;

// A side as an owner (`b`) and as a turn code (`tc`). Sente attacks, toward rank 1.
inline constexpr int KOMA_SENTE = 0;
inline constexpr int KOMA_GOTE = 1;
inline constexpr int TURN_CODE_SENTE = 1;
inline constexpr int TURN_CODE_GOTE = 2;

// The last character of a piece code: unpromoted, promoted.
inline constexpr char NARI_FUNARI = '1';
inline constexpr char NARI_NARI = '2';

// The last character of a move string: no promotion now, promote.
inline constexpr char ACTION_FUNARI = '0';
inline constexpr char ACTION_NARI = '1';

inline constexpr std::string_view FLG_ON = "1";
inline constexpr std::string_view FLG_OFF = "0";

/// The standard opening.
inline constexpr std::string_view DEFAULT_CSV =
    "1311_1701_2311_2701_3311_3701_4311_4701_5311_5701_6311_6701_7311_7701_8311_8701_9311_9701_1111_1901_"
    "9111_9901_2111_2901_8111_8901_3111_3901_7111_7901_4111_4901_6111_6901_2801_8211_2211_8801_5111_5901_";
/// The opening with gote's rook and bishop out of play.
inline constexpr std::string_view HANDICAP_CSV2 =
    "1311_1701_2311_2701_3311_3701_4311_4701_5311_5701_6311_6701_7311_7701_8311_8701_9311_9701_1111_1901_"
    "9111_9901_2111_2901_8111_8901_3111_3901_7111_7901_4111_4901_6111_6901_2801_XX11_XX11_8801_5111_5901_";
/// The empty problem: gote's king on 51, everything else in gote's hand.
inline constexpr std::string_view TUME_CSV =
    "0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0111_0211_0211_"
    "0211_0211_0311_0311_0311_0311_0411_0411_0411_0411_0511_0511_0511_0511_0611_0611_0711_0711_5111_0811_";

// The side markers that open a move in Japanese notation.
inline constexpr std::string_view FUGO_DEVIDE1 = "▲";
inline constexpr std::string_view FUGO_DEVIDE2 = "▼";
inline constexpr std::string_view FUGO_DEVIDE3 = "△";
inline constexpr std::string_view FUGO_DEVIDE4 = "▽";

// The option words of that notation, and the letters that stand for them.
inline constexpr std::string_view OPTSTR_NARI = "成";
inline constexpr std::string_view OPTSTR_AGARU = "上";
inline constexpr std::string_view OPTSTR_SAGARU = "下";
inline constexpr std::string_view OPTSTR_MIGI = "右";
inline constexpr std::string_view OPTSTR_HIDARI = "左";
inline constexpr std::string_view OPTSTR_YORU = "寄";
inline constexpr std::string_view OPTSTR_YUKU = "行";
inline constexpr std::string_view OPTSTR_HIKU = "引";
inline constexpr std::string_view OPTSTR_SUGU = "直";
inline constexpr std::string_view OPTSTR_NARAZU = "不";
inline constexpr std::string_view OPTSTR_UTSU = "打";
inline constexpr std::string_view OPTSTR_DO = "同";
inline constexpr std::string_view OPTCODE_NARI = "A";
inline constexpr std::string_view OPTCODE_AGARU = "B";
inline constexpr std::string_view OPTCODE_SAGARU = "C";
inline constexpr std::string_view OPTCODE_MIGI = "D";
inline constexpr std::string_view OPTCODE_HIDARI = "E";
inline constexpr std::string_view OPTCODE_YORU = "F";
inline constexpr std::string_view OPTCODE_YUKU = "G";
inline constexpr std::string_view OPTCODE_HIKU = "H";
inline constexpr std::string_view OPTCODE_SUGU = "I";
inline constexpr std::string_view OPTCODE_NARAZU = "J";
inline constexpr std::string_view OPTCODE_UTSU = "K";
inline constexpr std::string_view OPTCODE_DO = "L";

// Search and evaluation.
inline constexpr int MAX_VALUE = 10000;
inline constexpr int MAX_NEST = 1;
inline constexpr std::string_view HAND_CODE_RESIGNATE = "99999";

/// Set for a handicap game, whose position strings `sortCsv` leaves in their order.
inline bool komaoti = false;

// Switches for further lines in the diagnostic log. The first marks the steps of the mate test.
inline constexpr bool TRACE_CHECK_FLG = false;
inline constexpr bool TRACE_FLG = false;
inline constexpr bool TRACE_NEST_FLG = false;
inline constexpr bool TRACE_BRANCH_FLG = false;

}  // namespace solvane::ShogiConst
