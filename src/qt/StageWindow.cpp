/*
 * Drives the stage from Qt events and shows what comes of it. Pointer, touch and wheel positions
 * are mapped back through the view into stage coordinates, while a single-shot timer ticks the
 * stage at its frame rate. A refresh then compares the stage's new scene with the last one, queues
 * repaints of the areas that differ and keeps the new scene for the paint event.
 */
#include "qt/StageWindow.h"

#include <QPainter>
#include <QScreen>
#include <QtEvents>
#include <algorithm>

#include "art/Pieces.h"
#include "qt/Conversions.h"
#include "stage/Picture.h"
#include "stage/Stage.h"

namespace solvane {
namespace {

constexpr double kShareOfScreen = 0.88;
constexpr double kLargestFirstScale = 1.25;
constexpr double kWheelStep = 48;
constexpr double kWheelNotch = 120;
/// After a stall, such as a suspended machine, the frames beyond these are dropped.
constexpr qint64 kMostFramesAtOnce = 4;
constexpr int kRepaintMargin = 4;

QIcon tileIcon(const Renderer& renderer) {
  constexpr int kSize = 128;
  Picture picture;
  art::drawTile(picture, {0, 0, kSize, kSize}, "詰");
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.paintPicture(painter, picture);
  painter.end();
  return pixmap;
}

}  // namespace

StageWindow::StageWindow(Stage& stage, const QtTypesetter& typesetter)
    : stage_(stage), renderer_(typesetter), editor_(*this, stage, [this] { refresh(); }) {
  setWindowTitle(QStringLiteral("Solvane"));
  setWindowIcon(tileIcon(renderer_));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_AcceptTouchEvents);
  setMouseTracking(true);

  const QSizeF stageSize = toQt(kStageRect).size();
  // With 1000 units of free height, a stage 800 high opens at 880 / 800 = 1.1.
  const double scale = std::min(kLargestFirstScale, kShareOfScreen * screen()->availableSize().height() / kStageRect.h);
  setMinimumSize((stageSize / 2).toSize());
  resize((stageSize * scale).toSize());

  frameTimer_.setSingleShot(true);
  frameTimer_.setTimerType(Qt::PreciseTimer);
  connect(&frameTimer_, &QTimer::timeout, this, [this] { runDueFrames(); });
  refresh();
}

void StageWindow::startFrames() {
  running_.start();
  runDueFrames();
}

void StageWindow::runDueFrames() {
  // Frames are counted against the clock, so that late wake-ups do not slow the solve time down.
  const qint64 due = running_.elapsed() * kFramesPerSecond / 1000;
  // With 10 frames run and 100 due, the count jumps to 96 and four ticks follow; the 86 between
  // are never made up.
  for (framesRun_ = std::max(framesRun_, due - kMostFramesAtOnce); framesRun_ < due; ++framesRun_) stage_.tick();
  refresh();
  // The added millisecond makes up for the division rounding down: at 24 frames a second, frame 1
  // would be set for 41 ms, when none is due yet, instead of 42.
  const qint64 next = (framesRun_ + 1) * 1000 / kFramesPerSecond + 1;
  frameTimer_.start(static_cast<int>(std::max<qint64>(0, next - running_.elapsed())));
}

void StageWindow::refresh() {
  Scene scene = stage_.scene();
  for (const Rect area : changedAreas(scene_, scene)) {
    update(view().mapRect(toQt(area.inset(-kRepaintMargin)) & toQt(kStageRect)).toAlignedRect());
  }
  scene_ = std::move(scene);
  editor_.sync(view());
}

QTransform StageWindow::view() const {
  // A 1000 x 600 window and a 400 x 300 stage give scale 2, left 100 and top 0.
  const double scale = std::min(width() / kStageRect.w, height() / kStageRect.h);
  const double left = std::round((width() - kStageRect.w * scale) / 2);
  const double top = std::round((height() - kStageRect.h * scale) / 2);
  return {scale, 0, 0, scale, left, top};
}

Point StageWindow::toStage(QPointF position) const {
  const QPointF point = view().inverted().map(position);
  return {point.x(), point.y()};
}

void StageWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect stage = view().mapRect(toQt(kStageRect)).toRect();
  // Qt does not clear an opaque widget, so the margins are filled here. The one-pixel overlap
  // leaves no gap where the stage's edge is rounded; the scene is painted over it.
  for (const QRect& margin : event->region() - stage.adjusted(1, 1, -1, -1)) painter.fillRect(margin, toQt(art::kInk));

  // From here on the painter counts in the display's own pixels.
  const QTransform toPixels = QTransform::fromScale(devicePixelRatio(), devicePixelRatio());
  // Cancels Qt's own scaling by the pixel ratio, which the transform handed to the renderer
  // already contains.
  painter.setTransform(toPixels.inverted());
  renderer_.paint(painter, scene_, view() * toPixels, toPixels.mapRect(QRectF(event->rect())).toAlignedRect());
}

void StageWindow::resizeEvent(QResizeEvent*) { editor_.sync(view()); }

void StageWindow::closeEvent(QCloseEvent* event) {
  // Only a close that comes from the window system is put to the callback; one made by the program
  // goes through.
  event->setAccepted(!event->spontaneous() || !mayClose_ || mayClose_());
  refresh();
}

// The editor commits before the stage hears of the press, and is synced to the new scene before
// the caret is placed.
void StageWindow::press(QPointF position) {
  editor_.commit();
  stage_.press(toStage(position));
  refresh();
  editor_.placeCaret(position);
}

void StageWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && !finger_) press(event->position());
}

void StageWindow::mouseMoveEvent(QMouseEvent* event) {
  const Point point = toStage(event->position());
  if (event->buttons() & Qt::LeftButton) {
    stage_.drag(point);
    refresh();
  } else {
    const bool button = std::ranges::any_of(stage_.pathAt(point), &Clip::dimsWhileHeld);
    setCursor(button ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || finger_) return;
  stage_.release(toStage(event->position()));
  refresh();
}

void StageWindow::wheelEvent(QWheelEvent* event) {
  // One notch up is 120, which gives -48.
  stage_.wheel(toStage(event->position()), -event->angleDelta().y() * kWheelStep / kWheelNotch);
  refresh();
}

bool StageWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
      const auto& touch = static_cast<QTouchEvent&>(*event);
      // A touch that is accepted here is not sent again as a mouse press. One on the editor is left to the toolkit.
      const bool onEditor = event->type() == QEvent::TouchBegin && childAt(touch.points().front().position().toPoint());
      event->setAccepted(!onEditor);
      if (!onEditor) touchEvent(touch);
      return !onEditor;
    }
    default: return QWidget::event(event);
  }
}

// The finger pressed last takes over, and moves of the others are ignored. Its id is kept until
// the whole touch ends, so mouse presses stay ignored even after it lifts while others rest on the
// screen.
void StageWindow::touchEvent(const QTouchEvent& event) {
  for (const QEventPoint& point : event.points()) {
    if (point.state() == QEventPoint::Pressed) {
      finger_ = point.id();
      press(point.position());
    } else if (point.id() == finger_ && point.state() == QEventPoint::Released) {
      stage_.release(toStage(point.position()));
    } else if (point.id() == finger_) {
      stage_.drag(toStage(point.position()));
    }
  }
  if (event.type() == QEvent::TouchCancel) stage_.release({-1, -1});
  if (event.type() == QEvent::TouchEnd || event.type() == QEvent::TouchCancel) finger_.reset();
  refresh();
}

}  // namespace solvane
