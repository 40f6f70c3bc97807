/*
 * Breaks, measures and paints plain text, and does the same for HTML pages through a text
 * document. textHeight() and the painting of wrapped text share wrap(), so a measured height
 * agrees with the lines drawn. Measuring a page, finding its links and painting it share
 * documentOf(), which keeps a single document between calls. Painting changes the painter's pen,
 * clip and position without putting them back, so the caller saves and restores the painter.
 */
#include "qt/QtTypesetter.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "art/Theme.h"
#include "qt/Conversions.h"

namespace solvane {
namespace {

/// How far the middle of a kanji lies above the baseline, as a part of the font size.
constexpr double kMiddleAboveBaseline = 0.38;
constexpr double kSmallestShrink = 0.6;

/// Loads nothing that a page refers to, so a page cannot reach a local file.
class SealedDocument : public QTextDocument {
 protected:
  QVariant loadResource(int, const QUrl&) override {
    // Given no image at all, the toolkit would try the file itself.
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
  }
};

QString withLineBreaks(const std::string& text, QChar lineBreak) {
  // The pair is replaced first, or it would become two breaks.
  return toQt(text).replace(QLatin1String("\r\n"), lineBreak).replace(u'\r', lineBreak).replace(u'\n', lineBreak);
}

QStringList wrap(const std::string& text, const QFont& font, double width) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setUseDesignMetrics(true);
  QTextLayout layout(withLineBreaks(text, QChar::LineSeparator), font);
  layout.setTextOption(option);

  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The width settles where this line ends, and so where the next one starts.
    line.setLineWidth(width);
    lines += layout.text().mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
  }
  layout.endLayout();
  return lines;
}

/// One line, in the middle of the box's height.
void paintLine(QPainter& painter, QString line, TextStyle style, Rect box) {
  const auto widthOf = [&] { return QFontMetricsF(QtTypesetter::fontOf(style)).horizontalAdvance(line); };
  double width = widthOf();
  if (width > box.w && style.fit == TextStyle::Fit::Shrink) {
    style.size = std::max(1.0, std::floor(style.size * std::max(kSmallestShrink, box.w / width)));
    width = widthOf();
  }
  if (width > box.w + 0.5) {
    line = QFontMetricsF(QtTypesetter::fontOf(style)).elidedText(line, Qt::ElideRight, box.w);
    width = widthOf();
  }

  const double share = style.align == TextStyle::Align::Left ? 0 : style.align == TextStyle::Align::Center ? 0.5 : 1;
  painter.setFont(QtTypesetter::fontOf(style));
  // At size 50 the baseline lies 19 below the middle of the box.
  painter.drawText(QPointF(box.x + (box.w - width) * share, box.center().y + kMiddleAboveBaseline * style.size), line);
}

void paintLines(QPainter& painter, const Picture::Text& text, Rect box) {
  const double pitch = text.style.size * text.style.lineSpacing;
  QStringList lines = wrap(text.text, QtTypesetter::fontOf(text.style), box.w);
  // The 0.2 forgives a box slightly too low: 98 high at a pitch of 25 gives 4.12, so four lines.
  const auto room = std::max<qsizetype>(1, static_cast<qsizetype>(box.h / pitch + 0.2));
  if (!text.scroll && lines.size() > room) {
    lines.resize(room);
    // Should the mark make the line too wide, paintLine() shortens it.
    lines.back() += u'…';
  }

  double top = box.y - text.scroll.value_or(0);
  if (text.style.fit == TextStyle::Fit::Middle) top += (box.h - pitch * static_cast<double>(lines.size())) / 2;
  for (QString& line : lines) {
    // A space left at the break would count as width and push centred or right-aligned text aside.
    if (line.endsWith(u' ')) line.chop(1);
    if (top + pitch > box.y && top < box.bottom()) paintLine(painter, line, text.style, {box.x, top, box.w, pitch});
    top += pitch;
  }
}

}  // namespace

QtTypesetter::QtTypesetter() = default;
QtTypesetter::~QtTypesetter() = default;

QFont QtTypesetter::fontOf(const TextStyle& style) {
  QFont font(style.serif ? QStringLiteral("Noto Serif CJK JP") : QStringLiteral("Noto Sans CJK JP"));
  // In pixels, so the screen's resolution has no say; the toolkit refuses sizes of zero or less.
  font.setPixelSize(std::max(1, qRound(style.size)));
  font.setBold(style.bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

double QtTypesetter::textHeight(const std::string& text, const TextStyle& style, double width) const {
  return static_cast<double>(wrap(text, fontOf(style), width).size()) * style.size * style.lineSpacing;
}

void QtTypesetter::paint(QPainter& painter, const Picture::Text& text, Rect box) const {
  painter.setPen(toQt(text.style.color));
  if (text.scroll) painter.setClipRect(toQt(box), Qt::IntersectClip);
  if (text.style.wraps()) {
    paintLines(painter, text, box);
  } else {
    paintLine(painter, withLineBreaks(text.text, u' '), text.style, box);
  }
}

QTextDocument& QtTypesetter::documentOf(const std::string& html, double width) const {
  // A new width alone only lays the document out again. The reference returned lasts until a call
  // with other HTML.
  if (!document_ || html != html_) {
    html_ = html;
    document_ = std::make_unique<SealedDocument>();
    document_->setDefaultFont(fontOf(art::kNote));
    document_->setUseDesignMetrics(true);
    document_->setDocumentMargin(0);
    document_->setHtml(toQt(html));
  }
  if (document_->textWidth() != width) document_->setTextWidth(width);
  return *document_;
}

double QtTypesetter::pageHeight(const std::string& html, double width) const {
  return documentOf(html, width).size().height();
}

// `point` counts from the top of the whole page, not of the part in view; the answer is empty
// where there is no link.
std::string QtTypesetter::linkAt(const std::string& html, double width, Point point) const {
  return documentOf(html, width).documentLayout()->anchorAt(toQt(point)).toStdString();
}

void QtTypesetter::paint(QPainter& painter, const Picture::Page& page, Rect box) const {
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, toQt(art::kInk));
  context.clip = QRectF(0, page.scroll, box.w, box.h);
  painter.setClipRect(toQt(box), Qt::IntersectClip);
  // With a scroll of 100 and a box at 20, what lies at 100 on the page lands at 20. The clip is
  // set before, as the box is in the painter's old coordinates.
  painter.translate(box.x, box.y - page.scroll);
  documentOf(page.html, box.w).documentLayout()->draw(&painter, context);
}

}  // namespace solvane
