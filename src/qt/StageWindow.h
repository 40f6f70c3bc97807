#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "qt/EditorOverlay.h"
#include "qt/Renderer.h"

class QTouchEvent;

namespace solvane {

class Stage;

/// Shows a stage with its aspect kept, and feeds it the pointer and its frame events.
class StageWindow : public QWidget {
 public:
  StageWindow(Stage& stage, const QtTypesetter& typesetter);

  void startFrames();
  /// Repaints what has changed on the stage.
  void refresh();
  /// Asked when the user closes the window; it stays open on false.
  void onCloseRequest(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }

 private:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void touchEvent(const QTouchEvent& event);

  void runDueFrames();
  void press(QPointF position);
  QTransform view() const;
  Point toStage(QPointF position) const;

  Stage& stage_;
  Renderer renderer_;
  EditorOverlay editor_;
  Scene scene_;
  QTimer frameTimer_;
  QElapsedTimer running_;
  qint64 framesRun_ = 0;
  std::optional<int> finger_;
  std::function<bool()> mayClose_;
};

}  // namespace solvane
