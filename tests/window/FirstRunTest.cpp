#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "core/Database.h"
#include "harness/JourneyTest.h"
#include "harness/Solving.h"
#include "qt/Conversions.h"
#include "qt/QtTypesetter.h"
#include "qt/Renderer.h"
#include "shell/Solvane.h"
#include "solving/board/ShogibanMc.h"
#include "window/Display.h"

namespace solvane {
namespace {

constexpr int kPatienceMilliseconds = 30'000;
constexpr int kFramesToSettle = 90;
/// Of 255, in the mean over an area. Smoothed edges differ a little, another picture by far more.
constexpr double kMostDifference = 2;

double differenceOf(const QImage& a, const QImage& b, QRect area) {
  double sum = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
  }
  return sum / area.width() / area.height();
}

/// The real programs in a real window, used through the X server's own pointer.
///
/// A twin of the app runs in this process and is used alike. It tells where to click, and what the real window has to
/// show there before the click is made.
class FirstRun : public JourneyTest {
 protected:
  FirstRun() : JourneyTest(server::TestServer::kStarterWorks) { store.records.clear(); }

  void launch() {
    start();
    program_.start(QCoreApplication::applicationDirPath() + "/solvane", {"--data-dir", dataDir.path()});
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
          return xdotool(
              {"search", "--onlyvisible", "--name", "^Solvane$", "windowmove", "0", "0", "windowsize", "480", "800"});
        },
        kPatienceMilliseconds));
  }

  void see(Rect area) {
    frames(kFramesToSettle);
    const QImage expected = Renderer(fonts_).image(stage().scene(), 1);
    const auto alike = [&] {
      const QImage seen = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 480, 800).toImage();
      return differenceOf(expected, seen, toQt(area).toRect()) < kMostDifference;
    };
    if (!QTest::qWaitFor(alike, kPatienceMilliseconds)) {
      throw std::runtime_error("the window differs around " + numberText(area.center().x) + ", " +
                               numberText(area.center().y));
    }
  }
  void see(std::string_view path) { see(boundsOf(path)); }

  void click(Rect area) {
    see(area);
    const QPoint point = toQt(area.center()).toPoint();
    ASSERT_TRUE(xdotool({"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"}));
    tap(area.center());
  }
  void click(std::string_view path) { click(boundsOf(path)); }

  void quit() {
    click("game_close_mc");
    click("game_close_confirm_mc.yes");
    ASSERT_TRUE(program_.waitForFinished(kPatienceMilliseconds));
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_.exitCode(), 0) << program_.readAllStandardError().toStdString();
  }

  const QTemporaryDir dataDir;

 private:
  static bool xdotool(const QStringList& arguments) { return QProcess::execute("xdotool", arguments) == 0; }

  Rect boundsOf(std::string_view path) {
    frames(kFramesToSettle);
    const Clip& clip = driver().find(path);
    EXPECT_TRUE(canPress(path)) << path;
    return clip.toStage().map(clip.box());
  }

  Display display_;
  QtTypesetter fonts_;
  QProcess program_;
};

TEST_F(FirstRun, ASolvedWorkIsStillAnsweredAfterARestart) {
  launch();
  click("btn_tutorial_next_mc");
  see(Rect{0, 134, 480, 500});
  click("BtnSkipMc");
  click("guest_login_btn");
  click("top_menu_1");

  // The first work is a mate in one by a drop.
  const std::string mate = root().shogiban_mc.answerCsv;
  ASSERT_EQ(mate[0], '0');
  click(Rect::around(handSlotOf(mate[1] - '0'), 50, 50));
  click(Rect::around(squareAt(mate[2] - '0', mate[3] - '0'), 50, 50));
  click("collect_mc.star4");
  click("collect_mc.btn_send_mc");
  see("collect_mc.btn_send_mc");
  quit();

  launch();
  click("top_menu_6");
  EXPECT_EQ(frame("worklist_mc.unit1.ansflg_mc"), 2);
  see("worklist_mc.unit1.ansflg_mc");
  quit();

  server::Database db(dataDir.filePath("server/solvane.db").toStdString());
  EXPECT_EQ(db.all<int>("SELECT stars FROM answers"), std::vector{4});
}

}  // namespace
}  // namespace solvane
