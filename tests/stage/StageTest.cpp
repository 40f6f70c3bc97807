/*
 * Drives a stage of nested clips without a screen: the fake device supplies the surroundings, the
 * driver taps, types and lets frames pass, and handlers write to a log whose order the tests
 * compare. Covered are the way of presses and clicks, frame scripts, timers, loading, repainting
 * and text fields. Boxes are given relative to the parent clip, so expected points and areas have
 * to be worked out from the outside in.
 */
#include "stage/Stage.h"

#include <gmock/gmock.h>

#include "harness/FakeDevice.h"
#include "stage/Driver.h"
#include "stage/Loader.h"
#include "stage/Picture.h"
#include "stage/TextField.h"

namespace solvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Fills the whole box, which makes a clip pressable all over.
void solid(Picture& picture, Rect box, int) { picture.rect(box, Color{}); }

struct StageTest : testing::Test, FakeDevice {
  Clip& logged(Clip& parent, const Spot& spot) {
    Clip& clip = parent.add(spot, solid);
    // The name is copied, because the spot is mostly a temporary that is gone when the press
    // comes.
    clip.onPress([this, name = spot.name] { log.push_back(name); });
    return clip;
  }

  // The device is a base class and so is complete before these members. The driver refers to the
  // stage and must follow it.
  Stage stage{device()};
  Driver driver{stage, clock};
  std::vector<std::string> log;
};

TEST_F(StageTest, APressTravelsOutwardOnAPathFixedBeforehand) {
  logged(stage, {"beneath", {0, 0, 200, 200}});
  Clip& row = logged(stage, {"row", {10, 10, 100, 100}});
  // The mark covers 30 to 40 on the stage, so the tap at 35 hits it first and this handler moves
  // the row away. The row still hears of the press at 35 - 10 = 25, since path and points are
  // settled before any handler runs.
  row.add({"mark", {20, 20, 10, 10}}, solid).onPress([&] { row.x = 900; });
  Point inRow;
  row.onPressAt([&](Point point) { inRow = point; });

  driver.tap({35, 35});
  EXPECT_EQ(inRow, (Point{25, 25}));
  // The row's second handler replaced the logging one, and "beneath" is a sibling of the row, not
  // on the path.
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(StageTest, OnlyDrawnArtOnTheStageTakesAPress) {
  logged(stage, {"ground", {-100, 0, 300, 100}});
  logged(stage, {"onOtherFrame", {0, 0, 50, 50}, {2}});
  logged(stage, {"effect", {0, 0, 50, 50}}).passive = true;
  logged(stage, {"undrawn", {0, 0, 50, 50}}).setArt({});
  // Turned about its corner, the box covers x 90 to 100 and y 0 to 40. So (95, 30) hits it, while
  // (120, 5), inside the unturned box, falls through to the ground. The point at x -10 is off the
  // stage and logs nothing.
  logged(stage, {"turned", {100, 0, 40, 10}}).rotation = 90;

  for (const Point point : {Point{10, 10}, Point{-10, 10}, Point{95, 30}, Point{120, 5}}) driver.tap(point);
  EXPECT_THAT(log, ElementsAre("ground", "turned", "ground"));
}

TEST_F(StageTest, AClickNeedsPressAndReleaseOnOneClip) {
  int clicks = 0;
  Clip& mark = stage.add({"mark", {500, 0, 50, 50}}, solid);
  mark.onClick([&] { ++clicks; });
  // Any press on the stage brings the mark to 0. The stage needs art of its own to take a press
  // where no clip lies.
  stage.onPress([&] { mark.x = 0; });
  stage.setArt(solid);

  driver.tap({10, 10});  // the mark arrives under the pointer between press and release
  stage.press({10, 10});
  stage.release({100, 100});
  EXPECT_EQ(clicks, 0);
  driver.tap({10, 10});
  EXPECT_EQ(clicks, 1);
}

TEST_F(StageTest, APlayedClipRunsItsScriptsAndComesToRest) {
  Clip& effect = stage.add({"effect"});
  std::vector<int> entered;
  effect.setLastFrame(4);
  effect.onEnter([&](int frame) { entered.push_back(frame); });

  effect.play(2);
  driver.frames(1);
  effect.play(2);
  effect.show(99);
  driver.frames(10);
  // Playing from 2 enters 2 and then 3; playing again enters 2 anew. Frame 99 lies past the last
  // one and changes nothing, so 3 and 4 follow, then 1, where the clip rests for the frames left.
  EXPECT_THAT(entered, ElementsAre(2, 3, 2, 3, 4, 1));
}

TEST_F(StageTest, ListenersMayChangeWhileTheyAreCalled) {
  Clip& first = stage.add({"first"});
  Clip& second = stage.add({"second"});
  // The listener removes itself and then still reads its captured name, which is long enough to
  // live on the heap, so freeing the listener too early would show. The listener it adds is first
  // called in the next frame.
  first.onEveryFrame([&, name = std::string(40, 'x')] {
    first.onEveryFrame(nullptr);
    second.onEveryFrame([&] { log.push_back("second"); });
    log.push_back(name.substr(39));
  });
  driver.frames(2);
  EXPECT_THAT(log, ElementsAre("x", "second"));
}

TEST_F(StageTest, TimersFollowTheClock) {
  stage.after(1500, [&] { log.push_back("late"); });
  stage.after(100, [&] { log.push_back("early"); });
  driver.frames(26);
  EXPECT_THAT(log, ElementsAre("early"));
  // The 27th frame brings the timer due, so a frame lasts about 56 ms. The timers fire by due
  // time, not in the order they were set.
  driver.frames(1);
  EXPECT_THAT(log, ElementsAre("early", "late"));
}

TEST_F(StageTest, ALoaderHearsOnlyItsLastRequestAndNoGarbage) {
  auto loader = std::make_unique<Loader>(http);
  const auto post = [&](std::string name) {
    loader->post("u", {}, [this, name](const auto& reply) { log.push_back(name + (reply ? "+" : "-")); });
  };
  post("replaced");
  post("garbled");
  ASSERT_EQ(http.out.size(), 1U) << "what is replaced is ended";
  // This is no form, so the callback gets an empty reply and logs "-".
  http.out[0].completion("<html>");
  post("cancelled");
  loader->cancel();
  post("orphan");
  loader.reset();
  // The answer comes after the loader is destroyed, and must reach no callback.
  http.out[1].completion("a=1");
  EXPECT_THAT(log, ElementsAre("garbled-"));
  EXPECT_EQ(http.aborted.size(), 2U);
}

TEST_F(StageTest, OnlyWhatChangedIsRepainted) {
  stage.add({"still", {0, 0, 480, 800}}, solid);
  Clip& runner = stage.add({"runner", {100, 700, 50, 20}}, solid);
  const Scene before = stage.scene();
  EXPECT_THAT(changedAreas(before, stage.scene()), IsEmpty());
  runner.x -= 5;
  // A move spoils two areas, the one left and the one entered; the large clip beneath is in
  // neither list.
  EXPECT_THAT(changedAreas(before, stage.scene()), ElementsAre(Rect{100, 700, 50, 20}, Rect{95, 700, 50, 20}));
}

TEST_F(StageTest, TheDriverRefusesWhatAPlayerCouldNotPress) {
  Clip& panel = stage.add({"panel", kStageRect});
  logged(panel, {"ok", {0, 0, 50, 50}, {2}});
  logged(panel.add({"inner"}), {"ok", {100, 0, 50, 50}});
  // A path may skip levels: this finds the clip inside "inner", as the direct child belongs to a
  // frame that is not shown.
  driver.press("panel.ok");  // the shown one, though it lies deeper

  stage.add({"veil", kStageRect}, solid);
  EXPECT_THAT([&] { driver.press("inner.ok"); }, ThrowsMessage<DriveError>(HasSubstr("covered by veil")));
  panel.x = 600;
  EXPECT_THAT([&] { driver.press("inner.ok"); }, ThrowsMessage<DriveError>(HasSubstr("off stage")));
  EXPECT_THROW(driver.press("panel.nothing"), DriveError);
  EXPECT_THAT(log, ElementsAre("ok"));
}

TEST_F(StageTest, AMaskedEntryNeverPaintsItsTextAndLosesTheFocusWhenCovered) {
  auto& entry = stage.add<EntryField>({"pass", {0, 0, 200, 40}}, TextStyle{}, EntryField::Mode::Masked);
  driver.type("EntryField", "秘密");
  // Two characters give two dots, though they take six bytes in UTF-8.
  EXPECT_THAT(driver.paintedTexts(), ElementsAre("●●"));
  EXPECT_EQ(stage.focus(), &entry);
  stage.add({"dialog", kStageRect}, solid);
  EXPECT_EQ(stage.focus(), nullptr);
}

TEST_F(StageTest, LongTextScrollsByDragAndWheelWithinItsEnds) {
  const TextStyle style{.size = 10, .lineSpacing = 1};
  auto& text = stage.add<ScrollText>({"text", {0, 0, 100, 30}}, style, "1\r2\r3\r4\r5\r6");
  // Reads the offset from what is painted, not from a field of the clip.
  const auto offset = [&] { return std::get<Picture::Text>(text.picture()->items().front().shape).scroll; };
  stage.press({10, 25});
  stage.drag({10, 5});
  stage.release({10, 5});
  EXPECT_EQ(offset(), 20);
  stage.wheel({10, 10}, 500);
  // Six lines of 10 make 60, the box shows 30, so 30 is the furthest offset, however far the wheel
  // turns.
  EXPECT_EQ(offset(), 30);
  text.setText("another");
  EXPECT_EQ(offset(), 0);
}

}  // namespace
}  // namespace solvane
