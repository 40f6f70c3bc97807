#pragma once

#include <QFont>
#include <memory>

#include "stage/Device.h"
#include "stage/Picture.h"

class QPainter;
class QTextDocument;

namespace solvane {

/// Lays out and paints text and pages. Layout is in stage units, so lines break alike at every window size.
class QtTypesetter : public Typesetter {
 public:
  QtTypesetter();
  ~QtTypesetter() override;

  double textHeight(const std::string& text, const TextStyle& style, double width) const override;
  double pageHeight(const std::string& html, double width) const override;
  std::string linkAt(const std::string& html, double width, Point point) const override;

  void paint(QPainter& painter, const Picture::Text& text, Rect box) const;
  void paint(QPainter& painter, const Picture::Page& page, Rect box) const;

  static QFont fontOf(const TextStyle& style);

 private:
  QTextDocument& documentOf(const std::string& html, double width) const;

  // The page last asked about.
  mutable std::unique_ptr<QTextDocument> document_;
  mutable std::string html_;
};

}  // namespace solvane
