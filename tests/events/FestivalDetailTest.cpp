/*
 * Plays the server by hand to check what the detail page of a festival shows and offers. Each test
 * logs in, opens the list and answers the detail request with a default record plus a few changes,
 * then reads texts and clip frames. What is expected depends on the progress, rank, clear time and
 * open flag in that record, and on the coins given at login.
 */
#include <gmock/gmock.h>

#include "events/FestivalScript.h"

namespace solvane {
namespace {

struct FestivalDetail : FestivalScript {
  std::string shown(const std::string& field) { return text("festival_detail_mc." + field); }
};

TEST_F(FestivalDetail, ShowsTheRecordAndDecodesOnlyItsDatesAndDescription) {
  startAtDetail(1, {{"title", "50%25"},
                    {"des", percentEncode(replaceAll("------------", "-", "とても長い案内の文です。"))},
                    {"progress", 11},
                    {"timerank", 3},
                    {"clearrank", 14},
                    {"cleartime", 284},
                    {"cleardate", "2026%2F05%2F01"}});
  shot("festival-detail-cleared");
  EXPECT_EQ(title(), "50%25");
  // The record leaves `best` at its default 0, yet 284 is expected as the best time, equal to
  // `cleartime`.
  const std::pair<const char*, const char*> texts[] = {
      {"opendateTxt", "2026/04/15"}, {"remindflgTxt", "12"},         {"flgtimeTxt", "300"}, {"timerankTxt", "3"},
      {"clearrankTxt", "14"},        {"timecntTxt", "20"},           {"clearcntTxt", "21"}, {"cleartimeTxt", "284"},
      {"besttimeTxt", "284"},        {"cleardateTxt", "2026/05/01"},
  };
  for (const auto& [field, value] : texts) EXPECT_EQ(shown(field), value) << field;
  EXPECT_THAT(shown("descriptionTxt"), testing::StartsWith("とても長い"));
}

TEST_F(FestivalDetail, AMissingFigureIsABareDash) {
  startAtDetail(1, {{"timerank", "-"}, {"clearrank", "-"}, {"flgtime", "-"}});
  EXPECT_EQ(shown("timerankTxt"), "-");
  EXPECT_FALSE(paints("- 位"));
  EXPECT_FALSE(paints("- 秒"));
}

TEST_F(FestivalDetail, OffersWhatTheRecordAndTheCoinsAllow) {
  struct Case {
    const char* name;
    int id;
    FormVars changes;
    int coins;
    int control;
    int result;
  };
  // Progress is the next work to play, so a ten-work festival is over at 11 and festival 4, with
  // five works, at 6. With the run over, exactly ten coins still give frame 3 and eleven give
  // frame 4. Festival 4 shows result frame 2 with a clear time of 90, but frame 1 with the default
  // 0.
  const Case cases[] = {
      {"new", 1, {}, 0, 1, 3},
      {"left", 1, {{"progress", 4}}, 0, 1, 1},
      {"closed", 1, {{"openflg", 0}, {"progress", 4}}, 100, 2, 1},
      {"second-run", 1, {{"timerank", 2}, {"progress", 6}}, 0, 5, 1},
      {"ten-coins", 1, {{"timerank", 2}, {"progress", 11}}, 10, 3, 2},
      {"eleven-coins", 1, {{"timerank", 2}, {"progress", 11}}, 11, 4, 2},
      {"short", 4, {{"timerank", 2}, {"progress", 6}, {"cleartime", 90}}, 100, 4, 2},
      {"short-untimed", 4, {{"timerank", 2}, {"progress", 6}}, 100, 4, 1},
  };
  for (const Case& c : cases) {
    startAtDetail(c.id, c.changes, c.coins);
    shot(std::string("festival-detail-") + c.name);
    EXPECT_EQ(frame("btn_festival_play_facade_mc"), c.control) << c.name;
    EXPECT_EQ(frame("festival_result_mc"), c.result) << c.name;
  }
  // The last case left progress at 6, and the unit clip stands on the frame of that number.
  EXPECT_EQ(frame("festival_result_mc.unit_mc"), 6);
}

TEST_F(FestivalDetail, LeadsToCoinsWhenTheyAreShort) {
  startAtDetail(1, {{"timerank", 2}, {"progress", 11}}, 10);
  press("festival_detail_mc.BtnGetCoinRootMc");
  shot("festival-coins");
  press("festival_detail_mc.coin_window_mc.BtnCloseMc");
  EXPECT_TRUE(canPress("festival_detail_mc.BtnGetCoinRootMc"));
}

TEST_F(FestivalDetail, AsksAgainEachTimeAndShowsNothingOfAnotherFestival) {
  startAtDetail(1, {{"progress", 4}});
  press("title_bar_mc.BtnCloseMc");
  press("festival_page_mc.unit1");
  press("btn_festival_list_back_mc");
  // This answer comes after the player has gone back to the list, so it must not put the detail
  // title up again.
  reply("festivals/getDetail/1", record(1));
  EXPECT_EQ(title(), "Ralvent一覧");

  press("festival_page_mc.unit2");
  reply("festivals/getDetail/2", {{"error", 2}});
  shot("festival-detail-empty");
  EXPECT_EQ(shown("descriptionTxt"), "");
  EXPECT_EQ(frame("btn_festival_play_facade_mc"), 2);
  EXPECT_EQ(frame("festival_result_mc"), 3);
  press("title_bar_mc.BtnCloseMc");
  EXPECT_EQ(frame("festival_page_mc"), 2);
}

}  // namespace
}  // namespace solvane
