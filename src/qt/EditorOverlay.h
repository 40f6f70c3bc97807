#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTransform>
#include <functional>

namespace solvane {

class EntryField;
class Stage;

/// Lays the toolkit's editor over the entry field that has the focus, so that input methods, selection and paste work.
class EditorOverlay : public QObject {
 public:
  /// `changed` is called whenever typing has changed the stage.
  EditorOverlay(QWidget& window, Stage& stage, std::function<void()> changed);

  /// Follows the stage's focus. `view` maps the stage to the window.
  void sync(const QTransform& view);
  /// Puts the caret where the press that gave the focus landed.
  void placeCaret(QPointF inWindow);
  /// Hands text that an input method still holds to the field.
  void commit() const;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  QWidget& editor();
  QString editorText() const;
  void showFieldText();
  void typed();
  /// What does not fit is taken from just before the caret, so that typing in the middle does not eat the text's end.
  void takeBack(std::size_t characters);
  void moveCaret(int position);

  QWidget& window_;
  Stage& stage_;
  std::function<void()> changed_;
  QLineEdit line_;
  QPlainTextEdit lines_;
  EntryField* field_ = nullptr;
  std::string shownText_;
};

}  // namespace solvane
