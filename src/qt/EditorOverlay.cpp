/*
 * Keeps a Qt editor, single-line or multi-line, over the entry field that has the stage's focus.
 * sync() carries focus, position and text from the field to the editor, and typed() carries each
 * edit back and cuts off what the field did not keep. shownText_ is the text last exchanged;
 * comparing with it spares the editor a reset, which would move the caret, when nothing else
 * changed the field.
 */
#include "qt/EditorOverlay.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "art/Theme.h"
#include "qt/Conversions.h"
#include "qt/QtTypesetter.h"
#include "stage/Stage.h"
#include "stage/TextField.h"
#include "util/Text.h"

namespace solvane {
namespace {

// False for null, so editor() falls back to line_ when no field has the focus.
bool isMultiLine(const EntryField* field) { return field && field->mode() == EntryField::Mode::Lines; }

QPalette editorPalette() {
  QPalette palette;
  palette.setColor(QPalette::Base, toQt(art::kWhite));
  palette.setColor(QPalette::Text, toQt(art::kInk));
  palette.setColor(QPalette::Highlight, toQt(art::kIndigoLight));
  palette.setColor(QPalette::HighlightedText, toQt(art::kWhite));
  return palette;
}

}  // namespace

EditorOverlay::EditorOverlay(QWidget& window, Stage& stage, std::function<void()> changed)
    : window_(window), stage_(stage), changed_(std::move(changed)), line_(&window), lines_(&window) {
  line_.setFrame(false);
  lines_.setFrameStyle(QFrame::NoFrame);
  lines_.document()->setDocumentMargin(0);
  for (QWidget* widget : std::initializer_list<QWidget*>{&line_, &lines_}) {
    widget->setPalette(editorPalette());
    widget->installEventFilter(this);
    widget->hide();
  }
  connect(&line_, &QLineEdit::textEdited, this, [this] { typed(); });
  // textChanged also fires when the program sets the text, unlike textEdited above, so
  // showFieldText() has to block the signals of lines_.
  connect(&lines_, &QPlainTextEdit::textChanged, this, [this] { typed(); });
  connect(&line_, &QLineEdit::returnPressed, this, [this] {
    if (field_) field_->submit();
    changed_();
  });
}

QWidget& EditorOverlay::editor() { return isMultiLine(field_) ? static_cast<QWidget&>(lines_) : line_; }

QString EditorOverlay::editorText() const {
  // Fields break lines with \r and the editor with \n. One character replaces one, so caret
  // positions hold in both texts.
  return isMultiLine(field_) ? lines_.toPlainText().replace(u'\n', u'\r') : line_.text();
}

void EditorOverlay::sync(const QTransform& view) {
  const bool moved = stage_.focus() != field_;
  if (moved) {
    // The order matters. editor() depends on field_, so the old editor is fetched first. field_ is
    // null while the focus leaves it, so that text arriving during the change is dropped by
    // typed() instead of reaching a field.
    QWidget& left = editor();
    field_ = nullptr;
    window_.setFocus();
    left.hide();
    field_ = stage_.focus();
  }
  if (!field_) return;

  editor().setGeometry(view.mapRect(toQt(field_->toStage().map(field_->textArea()))).toRect());
  // The font grows with the view: a style of size 20 at a scale of 1.5 gives 30.
  editor().setFont(QtTypesetter::fontOf(field_->style().sized(field_->style().size * view.m11())));
  if (moved || field_->text() != shownText_) showFieldText();
  if (moved) {
    line_.setEchoMode(field_->mode() == EntryField::Mode::Masked ? QLineEdit::Password : QLineEdit::Normal);
    editor().show();
    editor().setFocus();
  }
}

void EditorOverlay::showFieldText() {
  shownText_ = field_->text();
  if (isMultiLine(field_)) {
    const QSignalBlocker quiet(lines_);
    lines_.setPlainText(toQt(shownText_).replace(u'\r', u'\n'));
    lines_.moveCursor(QTextCursor::End);
  } else {
    line_.setText(toQt(shownText_));
  }
}

void EditorOverlay::typed() {
  if (!field_) return;
  shownText_ = editorText().toStdString();
  field_->type(shownText_);
  // The field may keep less than it was given; the difference in characters is what has to go.
  const std::size_t kept = characterCount(field_->text());
  if (kept < characterCount(shownText_)) takeBack(characterCount(shownText_) - kept);
  changed_();
}

// If a field holds at most 5 characters and X is typed after "ab" in "abcde", the editor has
// "abXcde" and 1 character is too many. It is cut from "abX", which leaves "ab" plus "cde", with
// the caret after "ab". The min() stops the cut at the start of the text.
void EditorOverlay::takeBack(std::size_t characters) {
  const QString text = editorText();
  const int caret = isMultiLine(field_) ? lines_.textCursor().position() : line_.cursorPosition();
  const std::string typedSoFar = text.left(caret).toStdString();
  const std::size_t length = characterCount(typedSoFar);
  const QString before = toQt(firstCharacters(typedSoFar, length - std::min(length, characters)));
  field_->type((before + text.mid(caret)).toStdString());
  showFieldText();
  moveCaret(static_cast<int>(before.size()));
}

void EditorOverlay::moveCaret(int position) {
  if (!isMultiLine(field_)) return line_.setCursorPosition(position);
  // textCursor() returns a copy, so the moved cursor has to be set again.
  QTextCursor cursor = lines_.textCursor();
  cursor.setPosition(position);
  lines_.setTextCursor(cursor);
}

// Relies on sync() having set field_ and the editor's geometry for the new focus.
void EditorOverlay::placeCaret(QPointF inWindow) {
  if (!field_) return;
  const QPoint point = editor().mapFromParent(inWindow.toPoint());
  moveCaret(isMultiLine(field_) ? lines_.cursorForPosition(point).position() : line_.cursorPositionAt(point));
}

void EditorOverlay::commit() const {
  // The committed text reaches the field through the editor's signals and typed().
  if (field_) QGuiApplication::inputMethod()->commit();
}

// Tab, Backtab and Escape act on the stage's focus and are kept from the editor by returning true;
// other keys pass through.
bool EditorOverlay::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    stage_.focusNextEntry(key == Qt::Key_Backtab);
  } else if (key == Qt::Key_Escape) {
    stage_.setFocus(nullptr);
  } else {
    return false;
  }
  changed_();
  return true;
}

}  // namespace solvane
