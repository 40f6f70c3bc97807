/*
 * Gathers the fixed values that the app's screens, settings and server calls share, so that each
 * number, text or path is written in one place. The values are inline and constexpr, so many
 * source files can include them without clashing definitions. Some mirror the shogi engine's
 * constants and are derived from them, which keeps the two in step. The board blocks give a start
 * corner, a pitch and two hand rows for each board, the shape that `BoardLayout` works with.
 * Several values are tied to art frames, stored records or server paths, so changing one here
 * needs the matching change on that other side.
 */
#pragma once

#include "comshogi/ShogiConst.h"

/// The app-wide constants. Server paths follow the server base, `Settings::DOMAIN`.
namespace solvane::SolvaneConst {

// General
inline constexpr int GAME_ID = 2;
inline constexpr int FPS = 18;
// Ends the name of each record that `SolvaneUtil` reads and writes. Raising it makes the getters
// look for records under new names, so settings saved under the old number are no longer found and
// the defaults apply.
inline constexpr int SO_VERSION = 1;
// The flags are text, because they are stored as text. Both are plain character pointers, so
// compare them with a `std::string` or `std::string_view`; `==` between two pointers compares
// addresses, not characters.
inline constexpr auto FLG_ON = "1";
inline constexpr auto FLG_OFF = "0";
inline constexpr int CONFIG_TOPBACK_CODE_MAX = 5;
// The default marker of `SolvaneUtil::transReturnString`, which puts a carriage return in its
// place.
inline constexpr auto RETURN_MARKER = "@velmoracr@";

// Conditions of the work list
inline constexpr int WORKLIST_COND_ALL = 0;
inline constexpr int WORKLIST_COND_BOOKMARK = 1;
inline constexpr int WORKLIST_COND_ANSWER = 2;
inline constexpr int WORKLIST_COND_SEARCH = 3;
inline constexpr int WORKLIST_COND_AUTHOR = 4;
inline constexpr int WORKLIST_COND_DESIGNATE = 5;
inline constexpr int WORKLIST_COND_ADMIN = 6;
inline constexpr int WORKLIST_COND_PRIZE = 7;
inline constexpr int WORKLIST_COND_ALLLEVEL = 8;
inline constexpr int WORKLIST_COND_WORKID = 9;
inline constexpr int WORKLIST_COND_TAG = 10;

// Searches, lists and pages
inline constexpr int SEARCH_CODE_LEVEL = 2;
inline constexpr int SEARCH_CODE_WORKID = 3;
inline constexpr int SEARCH_CODE_TAG = 4;
// Written to `condStatus` by the level-order button, next to `WORKLIST_COND_SEARCH`.
inline constexpr int SEARCH_STATUS = 9;
inline constexpr int AUTHOR_LIST_NORMAL = 0;
inline constexpr int AUTHOR_LIST_BOOK = 1;
inline constexpr int DISPLAYCODE_NOREADY = 0;
inline constexpr int DISPLAYCODE_READY = 1;
inline constexpr int COMMENT_PAGE_CNT = 8;
inline constexpr int RANKING_PAGE_CNT = 8;
inline constexpr int PER_PAGE_TAGLIST = 16;
// The table in `SolvaneUtil::getFrameByHelpMenu` ends with this same number, so its last topic
// opens on page 41. When help pages are added or removed, change both together.
inline constexpr int PAGE_CNT_HELP = 41;
inline constexpr int PAGE_CNT_TUTORIAL = 18;
inline constexpr auto TITLE_BOOKMARK = "ブックマーク一覧";
inline constexpr auto TITLE_ANSWER = "解答済　一覧";

// The levels from which features open
inline constexpr int LEVEL_TAGS = 3;
inline constexpr int LEVEL_COINS = 4;
inline constexpr int LEVEL_LIGHT = 4;
inline constexpr int LEVEL_EVENTS = 4;
inline constexpr int LEVEL_ADS = 5;
inline constexpr int LEVEL_CREATE = 7;

// Which screen a time-out notifies
inline constexpr int CONNECT_ERROR_NORMAL = 0;
inline constexpr int CONNECT_ERROR_ANSWER = 1;
inline constexpr int CONNECT_ERROR_FESTIVAL_ANSWER = 3;
inline constexpr int CONNECT_ERROR_WORLLIST = 4;
inline constexpr int CONNECT_ERROR_FESTIVALLIST = 5;
inline constexpr int CONNECT_ERROR_CREATELIST = 6;

// Values of the reply key "error"
inline constexpr int ERROR_SESSION = 1;
inline constexpr int ERROR_SERVER = 2;

// Creation and prices
inline constexpr auto CREATE_CHECK_TUME = "1";
inline constexpr auto CREATE_CHECK_SAME = "2";
inline constexpr auto CREATE_CHECK_YOZUME = "4";
inline constexpr int CREATE_ABLE_SCENE_COUNT = 25;
inline constexpr int COIN_TUMECHECK = 5;
inline constexpr int COIN_SAMECHECK = 10;
inline constexpr int COIN_YOZUMECHECK = 10;
inline constexpr int COIN_FESTIVAL_TRY = 10;
inline constexpr int COIN_LIGHT = 10;
inline constexpr int COIN_CREATEUP = 10;

// Frames of the creation edit panel
inline constexpr int EDIT_NOTHING = 1;
inline constexpr int EDIT_TITLE = 2;
inline constexpr int EDIT_COMMENT = 3;
inline constexpr int EDIT_MESSAGE = 4;
inline constexpr int EDIT_SEND = 5;
inline constexpr int EDIT_ANY_CHECK = 6;
inline constexpr int EDIT_PRE_DESCRIPTION = 7;

// Frames of the effect clip
inline constexpr int EFFECT_FESTIVAL_START = 2;
inline constexpr int EFFECT_LEVELUP = 4;
inline constexpr int EFFECT_FES_FLGGET = 6;
inline constexpr int EFFECT_FES_CLEAR = 7;
inline constexpr int EFFECT_RESEND = 8;
inline constexpr int EFFECT_NOWORKS = 9;
inline constexpr int EFFECT_CONNECT_ERROR = 10;
inline constexpr int EFFECT_SAVE = 11;
inline constexpr int EFFECT_SEND = 13;
inline constexpr int EFFECT_OK = 14;

// Styles of an explanation arrow, and the frames that show them
inline constexpr int ARROW_CODE_NORMAL = 0;
inline constexpr int ARROW_CODE_TENSEN = 1;
inline constexpr int ARROW_CODE_ATENSION = 2;
inline constexpr int ARROW_CODE_BATU = 3;
inline constexpr int ARROW_CODE_AI = 4;
inline constexpr int ARROW_FRAME_TENSEN = 26;
inline constexpr int ARROW_FRAME_ATENSION = 27;
inline constexpr int ARROW_FRAME_AI = 28;
inline constexpr int ARROW_FRAME_BATU = 29;

// Display kinds of a piece: the engine's kinds, and the faces that only the screens draw
using ShogiConst::KOMA_KIND_FU;
using ShogiConst::KOMA_KIND_GIN;
using ShogiConst::KOMA_KIND_GYOKU;
using ShogiConst::KOMA_KIND_HISHA;
using ShogiConst::KOMA_KIND_KAKU;
using ShogiConst::KOMA_KIND_KEI;
using ShogiConst::KOMA_KIND_KIN;
using ShogiConst::KOMA_KIND_KYO;
using ShogiConst::KOMA_KIND_NGIN;
using ShogiConst::KOMA_KIND_NKEI;
using ShogiConst::KOMA_KIND_NKYO;
using ShogiConst::KOMA_KIND_OU;
using ShogiConst::KOMA_KIND_RYU;
using ShogiConst::KOMA_KIND_TO;
using ShogiConst::KOMA_KIND_UMA;

// Characters of piece codes and move strings: the promotion digit, the owner digit and the promotion flag
using ShogiConst::NARI_FUNARI;
using ShogiConst::NARI_NARI;
// Adding the engine's owner number to '0' gives the digit character that stands third in a piece
// code. This holds only while the owner numbers stay between 0 and 9. `getKomaFrameFromXybn`
// compares that character with `TEBAN_GOTE`.
inline constexpr char TEBAN_SENTE = '0' + ShogiConst::KOMA_SENTE;
inline constexpr char TEBAN_GOTE = '0' + ShogiConst::KOMA_GOTE;
// Typed as `char` so that they compare directly with one character of a move string.
inline constexpr char ANS_FUNARI = ShogiConst::ACTION_FUNARI;
inline constexpr char ANS_NARI = ShogiConst::ACTION_NARI;

// The solving board, which spans the stage. Its taps are read from the board clip, 119 below the stage's top.
inline constexpr double KOMAX_START = 425;
inline constexpr double KOMAY_START = 158;
inline constexpr double KOMADX = 52.24;
/// A rank is a hundredth taller than a file is wide.
inline constexpr double KOMADY = KOMADX * 1.01;
inline constexpr double KOMADAI_SENTE = 636;
// Far above the ranks, which begin at 158, so a row placed here lies well away from the board.
inline constexpr double KOMADAI_GOTE = -898;
inline constexpr double BAN_START_X = 425;
// The start for taps, 158 - 119 = 39. If the pieces are moved, this must move by the same amount,
// or taps will land on the wrong rank.
inline constexpr double BAN_START_Y = 39;

// The board of the work detail
inline constexpr double KOMAX_START_FORD = 268.1;
inline constexpr double KOMAY_START_FORD = 129;
inline constexpr double KOMADX_FORD = 32.85;
inline constexpr double KOMADY_FORD = 32.85;
inline constexpr double KOMADAI_SENTE_FORD = 432;
inline constexpr double KOMADAI_GOTE_FORD = -204;

// The editor board
inline constexpr double KOMAX_START_C = 411;
inline constexpr double KOMAY_START_C = 197;
inline constexpr double KOMADX_C = 48.3;
inline constexpr double KOMADY_C = 48.2;
inline constexpr double KOMADAI_SENTE_C = 637;
inline constexpr double KOMADAI_GOTE_C = 135;
// The tap start is 4 to the left of the pieces' start, and 197 - 78 = 119 above it.
inline constexpr double BAN_START_X_C = 407;
inline constexpr double BAN_START_Y_C = 78;

// The creator's-solution board
inline constexpr double KOMAX_START_CS = -163.05;
inline constexpr double KOMAY_START_CS = -43.15;
inline constexpr double KOMADX_CS = 48.3;
inline constexpr double KOMADY_CS = 48.3;
inline constexpr double KOMADAI_SENTE_CS = 397.15;
inline constexpr double KOMADAI_GOTE_CS = -105.15;
/// Its taps are read from the board host, by a grid 0.1 taller a rank than its pieces.
inline constexpr double BAN_START_X_CS = 410;
inline constexpr double BAN_START_Y_CS = 79;
inline constexpr double KOMADY_CS_TAP = KOMADY_CS + 0.1;

// The board of the creation detail
inline constexpr double KOMAX_START_CD = 259.95;
inline constexpr double KOMAY_START_CD = 97;
inline constexpr double KOMADX_CD = 28.3395;
inline constexpr double KOMADY_CD = 28.3395;
inline constexpr double KOMADAI_SENTE_CD = 359;
inline constexpr double KOMADAI_GOTE_CD = 58;

// The replay board: the solving board at its size, raised into the replay's own coordinates.
inline constexpr double KOMAX_START_PA = KOMAX_START;
// This gives 88.5. It is derived, so moving the solving board moves the replay board with it.
inline constexpr double KOMAY_START_PA = KOMAY_START - 69.5;
inline constexpr double KOMADX_PA = KOMADX;
inline constexpr double KOMADY_PA = KOMADY;
// The hand is raised by 68 and the board by 69.5, so the gap below the ninth rank grows by 1.5,
// from about 3.14 to 4.64.
inline constexpr double KOMADAI_SENTE_PA = KOMADAI_SENTE - 68;
// A fixed value, unlike its neighbours: changing `KOMADAI_GOTE` does not move it.
inline constexpr double KOMADAI_GOTE_PA = -1000;

// Other positions
/// Where the notice of an unexplained wrong move stands, for a move to the lower ranks.
inline constexpr double ALERT_Y = 360;
inline constexpr double WORKDETAIL_X = 20;
inline constexpr double WORKDETAIL_Y = 146;

// Paths: home and block list
inline constexpr auto URL_GET_FIRST_INFO = "users/getFirstInfo/";
inline constexpr auto URL_SET_BL = "users/setBlForCommentId/";
inline constexpr auto URL_RELEASE_BL = "users/releaseBl/";

// Paths: solving
inline constexpr auto URL_GET_WORKINFO = "works/getWorkInfo/";
inline constexpr auto URL_SEND_ANSWERINFO = "answerMgrs/sendAnswerInfo/";
inline constexpr auto URL_SEND_FES_ANSWERINFO = "festivals/progressFestival/";
inline constexpr auto URL_EXE_LIGHT = "abilities/exeLight/";
inline constexpr auto URL_SEND_ESTIMATEINFO = "answerMgrs/sendEstimateInfo/";
inline constexpr auto URL_SEND_COMMENT_ONLY = "answerMgrs/sendCommentOnly/";

// Paths: browsing. The server expects each exactly as it stands, with or without its last slash.
inline constexpr auto URL_GET_ALL_WORK_LIST = "works/getAllWorkList/";
inline constexpr auto URL_GET_BOOK_WORK = "works/getBookWorkList/";
inline constexpr auto URL_GET_ANSWER_WORK_LIST = "works/getAnswerWorkList/";
inline constexpr auto URL_GET_SEARCH_WORK_LIST2 = "works/getSearchWorkList2/";
inline constexpr auto URL_GET_AUTHOR_WORK_LIST = "works/getAuthorWorkList/";
inline constexpr auto URL_GET_DESIGNATE_WORK_LIST = "designates/getDesignateWorkList/";
inline constexpr auto URL_GET_ALL_SEARCH_WORK_LIST = "works/getAllSearchWorkList/";
inline constexpr auto URL_GET_WORKID_SEARCH_WORK_LIST = "works/getWorkidSearchWorkList/";
inline constexpr auto URL_GET_TAG_SEARCH_WORK_LIST = "tags/search/";
inline constexpr auto URL_GET_WORKDETAIL = "works/getWorkDetail/";
inline constexpr auto URL_GET_TIMERANK_PAGE = "ranks/getTimerankPage/";
inline constexpr auto URL_GET_TAGLIST = "tags/getList/";
inline constexpr auto URL_SETTING_TAG = "tags/settingTag/";
inline constexpr auto URL_REGIST_TAG = "tags/registTag/";
inline constexpr auto URL_GET_COMMENT_PAGE = "comments/getCommentPage/";
inline constexpr auto URL_GET_CLEARRANK_PAGE = "ranks/getClearrankPage/";
inline constexpr auto URL_GET_AUTHOR_LIST = "authors/getAuthorList/";
// This path spells its first part `author_bookmarks`, while the two that set and clear a bookmark
// use `authorBookmarks`. Making them uniform would change the address that is requested.
inline constexpr auto URL_GET_BOOKAUTHOR_LIST = "author_bookmarks/getAuthorList/";
inline constexpr auto URL_AUTHOR_DETAIL = "authors/detail";
inline constexpr auto URL_BOOKMARK_AUTHOR = "authorBookmarks/regist";
inline constexpr auto URL_BOOKMARK_AUTHOR_OFF = "authorBookmarks/del";
inline constexpr auto URL_BOOKMARK_WORK = "bookmarks/regist";
inline constexpr auto URL_BOOKMARK_WORK_OFF = "bookmarks/del";
inline constexpr auto URL_DELETE_BOOKMARK = "bookmarks/deleteBookmark/";
inline constexpr auto URL_SAVE_DESCRIPTION = "workStatuses/saveDescription/";
inline constexpr auto URL_DESCRIPTION_GOOD = "workGoods/good/";
inline constexpr auto URL_DESCRIPTION_REQUEST = "workGoods/request/";

// Paths: creation
inline constexpr auto URL_GET_CREATE_WORK_LIST = "creates/getCreateWorkList/";
inline constexpr auto URL_SAVE_CREATE2 = "creates/saveCreate2/";
inline constexpr auto URL_SAVE_DETAIL = "creates/saveDetail/";
// The name ends in 2 but the path ends in 3; the path decides where the request goes.
inline constexpr auto URL_SEND_CREATE2 = "creates/sendCreate3/";
inline constexpr auto URL_OK_CREATE = "creates/okCreate/";
inline constexpr auto URL_SAVE_TAG = "concepts/saveTag/";
inline constexpr auto URL_CHECK_PRIORITY = "concepts/checkPriority";
inline constexpr auto URL_CHECK_RETURN = "concepts/checkReturn";
inline constexpr auto URL_REGIST_SAKUI = "concepts/registSakui/";
inline constexpr auto URL_CHECKLIST = "concepts/checkList/";
inline constexpr auto URL_YOZUME_CHECK = "createChecks/yozumeCheck/";
inline constexpr auto URL_CREATE_TUMECHECK = "createChecks/tumeCheck/";
inline constexpr auto URL_CREATE_SAMECHECK = "createChecks/sameCheck/";
inline constexpr auto URL_CREATE_UP = "abilities/createup/";
inline constexpr auto URL_AUTHOR_COMMENT = "authors/saveComment/";

// Paths: events
inline constexpr auto URL_GET_FESTIVAL_DATA = "festivals/getByPage/";
inline constexpr auto URL_GET_FESTIVAL_DETAIL = "festivals/getDetail/";
inline constexpr auto URL_START_FESTIVAL = "festivals/startFestival/";
inline constexpr auto URL_GET_FESCLEARRANK_PAGE = "festivals/getFesclearrankPage/";
inline constexpr auto URL_GET_FESTIMERANK_PAGE = "festivals/getFestimerankPage/";
inline constexpr auto URL_GET_FLG_USERS = "festivals/getFlgUsers/";
inline constexpr auto URL_GET_FES_AUTHOR_LIST = "festivals/getFesAuthorList/";
inline constexpr auto URL_GET_COLOSSEUM_INFO = "battles/getPageInfo/";
inline constexpr auto URL_GET_COLOSSEUM_RANKING = "battles/getRanking/";
inline constexpr auto URL_GET_DESIGNATE_LIST = "designates/getList/";
inline constexpr auto URL_GET_PRIZE_LIST = "designates/getPrizeList/";
inline constexpr auto URL_MVP_YMLIST = "mvpUsers/ymList/";
inline constexpr auto URL_MVP_PLAYERLIST = "mvpUsers/playerList/";

// Paths: pages
inline constexpr auto URL_WEB = "webs/index";
// The same page as `URL_WEB`, with a fragment. A browser keeps what follows `#` to itself, so a
// query added at the end would not reach the server.
inline constexpr auto URL_LINK = "webs/index#link";
inline constexpr auto URL_INFORMATION = "webs/information";
inline constexpr auto URL_AD_STRIP = "advertises/display_slv_4_3";
inline constexpr auto URL_REVIEW = "introductions/link/2/1/";
inline constexpr auto URL_REWARD_QUORREL = "rewards/getQuorrelPage/";
inline constexpr auto URL_REWARD_CA = "rewards/getCarewardAndroidPage/";
inline constexpr auto URL_COIN_HISTORY = "rewards/coinHistory/";

// Paths: pages that lead to the maker's other apps
inline constexpr auto URL_ALDRIC1 = "introductions/link/4/1/";
inline constexpr auto URL_ALDRIC2 = "introductions/link/11/1/";
inline constexpr auto URL_ALDRIC3 = "introductions/link/12/1/";
inline constexpr auto URL_ALDRIC4 = "introductions/link/46/1/";
inline constexpr auto URL_BRAMET1 = "introductions/link/6/1/";
inline constexpr auto URL_BRAMET2 = "introductions/link/13/1/";
inline constexpr auto URL_BRAMET3 = "introductions/link/14/1/";
inline constexpr auto URL_CINDLE1 = "introductions/link/7/1/";
inline constexpr auto URL_DOVREL1 = "introductions/link/27/1/";
inline constexpr auto URL_ESSOME1 = "introductions/link/8/1/";
inline constexpr auto URL_ESSOME2 = "introductions/link/31/1/";
inline constexpr auto URL_FENTRY1 = "introductions/link/39/1/";
inline constexpr auto URL_GORLAN1 = "introductions/link/40/1/";
inline constexpr auto URL_HESTIL1 = "introductions/link/42/1/";
inline constexpr auto URL_INVOR1 = "introductions/link/50/1/";
inline constexpr auto URL_JASKET1 = "introductions/link/45/1/";
inline constexpr auto URL_KELMAR1 = "introductions/link/49/1/";

}  // namespace solvane::SolvaneConst
