/*
 * Converts the stage's geometry, text and colours to their Qt counterparts, all under the
 * overloaded name toQt.
 */
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <string_view>

#include "stage/Geometry.h"
#include "stage/Style.h"

namespace solvane {

inline QPointF toQt(Point point) { return {point.x, point.y}; }
inline QRectF toQt(Rect rect) { return {rect.x, rect.y, rect.w, rect.h}; }
inline QTransform toQt(const Transform& t) { return {t.a, t.b, t.c, t.d, t.dx, t.dy}; }
// The length is passed along because a string_view need not end in a null character.
inline QString toQt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

inline QColor toQt(Color color) {
  // fromRgb() gives an opaque colour, so the opacity is set separately.
  QColor converted = QColor::fromRgb(color.rgb);
  converted.setAlphaF(static_cast<float>(color.opacity));
  return converted;
}

}  // namespace solvane
