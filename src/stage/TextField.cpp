#include "stage/TextField.h"

#include <algorithm>

#include "stage/Picture.h"
#include "stage/Stage.h"
#include "util/Text.h"

namespace solvane {
namespace {

constexpr double kScrollBarWidth = 3;
constexpr double kScrollBarRoom = 8;
constexpr double kHintOpacity = 0.62;
constexpr Point kEntryPadding{12, 6};

std::string maskOf(const std::string& text) {
  std::string mask;
  for (std::size_t i = characterCount(text); i > 0; --i) mask += "●";
  return mask;
}

}  // namespace

TextField::TextField(Seat seat, const TextStyle& style, std::string_view text)
    : Clip(seat), text_(text), style_(style) {
  passive = true;
  setArt([this](Picture& picture, Rect, int) { paint(picture); });
}

void TextField::setText(std::string_view text) {
  if (text == text_) return;
  text_ = std::string(text);
  textChanged();
  redraw();
}

void TextField::setStyle(const TextStyle& style) {
  style_ = style;
  redraw();
}

TextField& TextField::affix(std::string prefix, std::string suffix) {
  prefix_ = std::move(prefix);
  suffix_ = std::move(suffix);
  redraw();
  return *this;
}

TextField& TextField::hint(std::string text) {
  hint_ = std::move(text);
  redraw();
  return *this;
}

void TextField::paint(Picture& picture) const { paintText(picture, text_, box()); }

void TextField::paintText(Picture& picture, const std::string& text, Rect area) const {
  if (text.empty()) {
    picture.text(hint_, area, style_.in(style_.color.faded(kHintOpacity)));
  } else if (text == kMissingFigure) {
    picture.text(text, area, style_);
  } else {
    picture.text(prefix_ + text + suffix_, area, style_);
  }
}

ScrollText::ScrollText(Seat seat, const TextStyle& style, std::string_view text)
    : TextField(seat, style.wraps() ? style : style.wrapped(), text) {
  passive = false;
  onScroll([this](double distance) { scrollTo(offset_ + distance); });
}

void ScrollText::update(std::string_view text) {
  const double place = offset_;
  setText(text);
  scrollTo(place);
}

void ScrollText::scrollTo(double offset) {
  offset_ = std::clamp(offset, 0.0, std::max(0.0, contentHeight() - box().h));
  redraw();
}

Rect ScrollText::textArea() const { return {0, 0, box().w - kScrollBarRoom, box().h}; }

double ScrollText::contentHeight() const {
  return stage().device().typesetter.textHeight(text(), style(), textArea().w);
}

void ScrollText::paint(Picture& picture) const {
  if (text().empty()) return paintText(picture, {}, textArea());
  const double height = contentHeight();
  picture.text(text(), textArea(), height > box().h ? style().wrapped() : style(), offset_);
  drawScrollBar(picture, box(), height, offset_, style().color);
}

EntryField::EntryField(Seat seat, const TextStyle& style, Mode mode, Painter background)
    : TextField(seat, mode == Mode::Lines ? style.wrapped() : style), mode_(mode), background_(std::move(background)) {
  passive = false;
  onPress([this] { stage().setFocus(this); });
}

Rect EntryField::textArea() const { return box().inset(kEntryPadding.x, kEntryPadding.y); }

void EntryField::type(std::string_view text) {
  const std::string lineBreak = mode_ == Mode::Lines ? "\r" : " ";
  const std::string typed = replaceAll(replaceAll(replaceAll(text, "\r\n", "\n"), "\r", "\n"), "\n", lineBreak);
  setText(firstCharacters(typed, limit_));
}

EntryField& EntryField::limit(std::size_t characters) {
  limit_ = characters;
  return *this;
}

EntryField& EntryField::onSubmit(Action listener) {
  submit_ = std::move(listener);
  return *this;
}

void EntryField::submit() const {
  if (submit_) submit_();
}

void EntryField::paint(Picture& picture) const {
  if (background_) background_(picture, box(), currentFrame());
  picture.touchArea(box());
  paintText(picture, mode_ == Mode::Masked ? maskOf(text()) : text(), textArea());
}

void drawScrollBar(Picture& picture, Rect box, double contentHeight, double offset, Color color) {
  if (contentHeight <= box.h + 1) return;
  const double length = std::max(box.h * box.h / contentHeight, 4 * kScrollBarWidth);
  const double top = box.y + (box.h - length) * offset / (contentHeight - box.h);
  picture.rect({box.right() - kScrollBarWidth, top, kScrollBarWidth, length}, color.faded(0.35), kScrollBarWidth / 2);
}

}  // namespace solvane
