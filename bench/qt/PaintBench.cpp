// Painting the real app at 960 by 1600 pixels.

#include <benchmark/benchmark.h>

#include <QPainter>

#include "comshogi/ShogiConst.h"
#include "harness/Solving.h"
#include "qt/Conversions.h"
#include "qt/Offscreen.h"
#include "qt/QtTypesetter.h"
#include "qt/Renderer.h"

namespace solvane {
namespace {

constexpr double kScale = 2;

// An app test fixture used as a plain object: it keeps the last scene painted and its picture, so
// that each benchmark can drive the app and paint only what changed.
class PaintedApp : public AppTest {
 public:
  PaintedApp() {
    startLoggedIn();
    paintChanges();
  }

  /// With all 40 pieces on the board.
  void openWork() {
    press("top_menu_1");
    reply("works/getWorkInfo/18", {{"workid", 18}, {"csv", ShogiConst::DEFAULT_CSV}, {"title", "1"}, {"level", 1}});
    paintChanges();
  }

  // The area is scaled to pixels and rounded outwards, so that no partly covered pixel is left
  // out: from 10.3 to 20.3 becomes 20.6 to 40.6, and then 20 to 41.
  void paint(Rect area, Renderer& with) {
    QPainter painter(&image_);
    with.paint(painter, scene_, view_, view_.mapRect(toQt(area)).toAlignedRect());
  }

  /// As the window does after an event.
  void paintChanges() {
    // The old scene must still be in scene_ while the two are compared, and the new one must be
    // there before paint() reads it.
    Scene scene = stage().scene();
    Rect changed;
    // One rectangle around all the changes is painted, with whatever lies between them.
    for (const Rect area : changedAreas(scene_, scene)) changed = changed.united(area);
    scene_ = std::move(scene);
    paint(changed, renderer);
  }

  Offscreen toolkit;
  QtTypesetter fonts;
  Renderer renderer{fonts};

 private:
  // The fixture's base leaves this abstract, so without it no PaintedApp could be made.
  void TestBody() override {}

  const QTransform view_ = QTransform::fromScale(kScale, kScale);
  // Declared after view_, which its size is computed from, as members are initialised in the order
  // of declaration.
  QImage image_{view_.mapRect(toQt(kStageRect)).size().toSize(), QImage::Format_RGB32};
  Scene scene_;
};

void FullRepaintOfABoard(benchmark::State& state) {
  PaintedApp app;
  app.openWork();
  for (auto _ : state) app.paint(kStageRect, app.renderer);
}

/// After a resize, when nothing is rasterised yet.
void FirstPaintOfABoard(benchmark::State& state) {
  PaintedApp app;
  app.openWork();
  for (auto _ : state) {
    Renderer fresh(app.fonts);
    app.paint(kStageRect, fresh);
  }
}

void PressOnAPieceToPicture(benchmark::State& state) {
  PaintedApp app;
  app.openWork();
  bool rook = false;
  for (auto _ : state) {
    // Alternates between two squares, so that no press falls on the same square as the one before.
    rook = !rook;
    app.tap(rook ? squareAt(2, 8) : squareAt(5, 9));
    app.paintChanges();
  }
}

/// Opens and closes the settings in turn, which changes nearly the whole stage.
void PressOnAMenuToPicture(benchmark::State& state) {
  PaintedApp app;
  const Point icon = app.driver().find("icon_setting_mc").drawnBounds().center();
  for (auto _ : state) {
    app.tap(icon);
    app.frames(1);
    app.paintChanges();
  }
}

BENCHMARK(FullRepaintOfABoard)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstPaintOfABoard)->Unit(benchmark::kMillisecond);
BENCHMARK(PressOnAPieceToPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(PressOnAMenuToPicture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace solvane
