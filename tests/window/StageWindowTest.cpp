/*
 * Drives a real stage window with mouse, touch, key and input method events, and checks what
 * reaches the stage. The fixture shows the window, waits until it is active and has its size, and
 * records the name of each spot pressed. Text tests send composition events to whichever widget
 * has the focus, so they first click an entry or move there with Tab.
 */
#include "qt/StageWindow.h"

#include <gmock/gmock.h>

#include <QResizeEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>

#include "art/Panels.h"
#include "harness/FakeDevice.h"
#include "qt/QtTypesetter.h"
#include "stage/Stage.h"
#include "stage/TextField.h"
#include "window/Display.h"

namespace solvane {
namespace {

using testing::ElementsAre;

/// The size that the display last gave the window. The toolkit takes a size as asked at once, and the display's answer
/// to an earlier request may still follow it and shrink the window again; once the display has given the size last
/// asked for, none can.
class GivenSize : public QObject {
 public:
  // Starts from the window's present size, since no resize event may follow if that is already the
  // one wanted.
  explicit GivenSize(QWindow& window) : size_(window.size()) { window.installEventFilter(this); }
  QSize size() const { return size_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) size_ = static_cast<const QResizeEvent*>(event)->size();
    // False passes the event on, so the window still handles its own resize.
    return false;
  }

 private:
  QSize size_;
};

/// A real window on the display that the test runner provides.
struct Window : testing::Test, FakeDevice {
  Window() {
    stage.setArt([](Picture& picture, Rect box, int) { art::drawBacking(picture, box); });
    for (const Spot& spot : {Spot{"left", {0, 0, 40, 40}}, Spot{"right", {440, 760, 40, 40}}}) {
      // The name is captured by copy, because the spot is gone after the loop while the handler
      // stays on the stage.
      stage.add(spot, [](Picture& picture, Rect box, int) { picture.rect(box, art::kVermilion); })
          .onPress([this, name = spot.name] { pressed.push_back(name); });
    }
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    // The native window handle is there only once the widget has been shown, so the filter cannot
    // be installed earlier.
    given = std::make_unique<GivenSize>(*window.windowHandle());
    resize({480, 800});
  }

  void resize(QSize size) {
    window.setGeometry({{0, 0}, size});
    EXPECT_TRUE(QTest::qWaitFor([&] { return given->size() == size; }));
    window.refresh();
  }
  void click(QPoint point) { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, point); }
  EntryField& addEntry(double y, EntryField::Mode mode) {
    return stage.add<EntryField>({"entry", {100, y, 280, 80}}, art::kBody, mode, art::drawEntry);
  }
  // The preedit is the text still being composed, and the commit is what the input method hands
  // over for good.
  static void compose(const QString& preedit, const QString& commit) {
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
  }

  // Declared first, so the application exists before any window or font and outlives them all.
  Display display;
  QtTypesetter fonts;
  Stage stage{device()};
  StageWindow window{stage, fonts};
  std::vector<std::string> pressed;
  std::unique_ptr<GivenSize> given;
};

TEST_F(Window, PressesAndPaintFollowAResize) {
  // The scale is 400 / 800 = 0.5. Window x 340 is stage x 20, inside "left"; 560 is 460, inside
  // "right"; 10 and 580 fall beside the stage.
  resize({900, 400});  // the stage is 240 wide, from x 330
  for (const QPoint point : {QPoint{10, 10}, QPoint{340, 10}, QPoint{560, 390}, QPoint{580, 390}}) click(point);
  EXPECT_THAT(pressed, ElementsAre("left", "right"));
  EXPECT_EQ(window.grab().toImage().pixelColor(560, 390).rgb() & 0xFFFFFF, art::kVermilion.rgb);
}

// A touch may also reach the window as a mouse click, and that must not count as a second press.
TEST_F(Window, OneTouchIsOnePress) {
  const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
  for (int tap = 0; tap < 2; ++tap) {
    QTest::touchEvent(window.windowHandle(), screen.get()).press(0, {10, 10});
    QTest::touchEvent(window.windowHandle(), screen.get()).release(0, {10, 10});
  }
  click({450, 770});
  EXPECT_THAT(pressed, ElementsAre("left", "left", "right"));
}

TEST_F(Window, TextFromAnInputMethodArrivesWhole) {
  EntryField& line = addEntry(100, EntryField::Mode::Line);
  EntryField& lines = addEntry(200, EntryField::Mode::Lines).limit(6);
  click({120, 120});
  compose("つめ", "");
  // Text still in composition is not yet part of the field.
  EXPECT_EQ(line.text(), "");
  compose("しょうぎ", "詰");
  compose("", "将棋😀");
  EXPECT_EQ(line.text(), "詰将棋😀");

  QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
  compose("", "初手");
  QTest::keyClick(window.windowHandle(), Qt::Key_Return);
  compose("", "銀");
  compose("すて", "");
  compose("", "捨てです");
  // The return counts toward the limit of 6, so only two characters of the last commit fit.
  EXPECT_EQ(lines.text(), "初手\r銀捨て");

  click({10, 10});
  // A press elsewhere ends the editing, and no child widget is left over the field.
  EXPECT_EQ(window.childAt(120, 220), nullptr);
  EXPECT_EQ(line.text(), "詰将棋😀");
}

TEST_F(Window, TypingIntoAFullFieldKeepsItsEndAndItsCaret) {
  for (const auto& [y, mode] : {std::pair(100, EntryField::Mode::Line), std::pair(200, EntryField::Mode::Lines)}) {
    EntryField& entry = addEntry(y, mode).limit(5);
    click({120, y + 20});
    compose("", "😀二三四");
    for (int i = 0; i < 2; ++i) QTest::keyClick(window.windowHandle(), Qt::Key_Left);
    // The emoji counts as one character, so one place of the five is free: 歩 goes in at the caret
    // and 香 is dropped.
    compose("", "歩香");
    QTest::keyClick(window.windowHandle(), Qt::Key_A);
    EXPECT_EQ(entry.text(), "😀二歩三四");
    // The refused A must leave the caret behind 歩, or this would delete another character.
    QTest::keyClick(window.windowHandle(), Qt::Key_Backspace);
    EXPECT_EQ(entry.text(), "😀二三四");
  }
}

}  // namespace
}  // namespace solvane
