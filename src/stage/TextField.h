#pragma once

#include <string>
#include <string_view>

#include "stage/Clip.h"
#include "stage/Style.h"

namespace solvane {

/// Text that code writes. It lets presses through.
class TextField : public Clip {
 public:
  TextField(Seat seat, const TextStyle& style, std::string_view text = {});

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  void setText(int number) { setText(std::to_string(number)); }

  const TextStyle& style() const { return style_; }
  void setStyle(const TextStyle& style);
  /// A figure that is not known. It stands alone: "-" rather than "- 秒".
  static constexpr std::string_view kMissingFigure = "-";

  /// Drawn around the text while there is one, as in "LV 3" or "24 秒", but not around a missing figure; no part of
  /// `text`.
  TextField& affix(std::string prefix, std::string suffix = {});
  /// Drawn faintly while the text is empty.
  TextField& hint(std::string text);

 protected:
  virtual void paint(Picture& picture) const;
  virtual void textChanged() {}
  /// Draws `text` in the box, or the hint in its place.
  void paintText(Picture& picture, const std::string& text, Rect area) const;

 private:
  std::string text_;
  TextStyle style_;
  std::string prefix_;
  std::string suffix_;
  std::string hint_;
};

/// Long read-only text: it wraps, and scrolls by drag and wheel. A `middle` style centres it as long as it fits.
class ScrollText : public TextField {
 public:
  ScrollText(Seat seat, const TextStyle& style, std::string_view text = {});

  /// A new text starts at its top. This one is a later state of the same text, and keeps the reader's place.
  void update(std::string_view text);

 private:
  void paint(Picture& picture) const override;
  void textChanged() override { offset_ = 0; }
  void scrollTo(double offset);
  Rect textArea() const;
  double contentHeight() const;

  double offset_ = 0;
};

/// Text that the user types. While it has the focus, the host lays the toolkit's editor over its `textArea`.
class EntryField : public TextField {
 public:
  enum class Mode { Line, Lines, Masked };

  /// `background` draws the field's box.
  EntryField(Seat seat, const TextStyle& style, Mode mode, Painter background = {});

  Mode mode() const { return mode_; }
  Rect textArea() const;

  /// What the user's typing does: keeps to the limit, and stores line breaks as "\r".
  void type(std::string_view text);
  EntryField& limit(std::size_t characters);
  /// The return key in a one-line field.
  EntryField& onSubmit(Action listener);
  void submit() const;

 private:
  void paint(Picture& picture) const override;

  Mode mode_;
  Painter background_;
  std::size_t limit_ = std::string::npos;
  Action submit_;
};

/// A thin bar at the right edge of `box`, if its content is higher than it.
void drawScrollBar(Picture& picture, Rect box, double contentHeight, double offset, Color color);

}  // namespace solvane
