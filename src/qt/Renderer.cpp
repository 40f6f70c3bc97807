/*
 * Paints a scene layer by layer and keeps the pixels of all but very large layers for the next
 * time. paint() forgets pictures that have left the scene, passes over layers outside the area and
 * hands the others to paintLayer(), which copies the kept pixels or has rasterise() draw them
 * anew. Only the address of a picture and its transform are compared, so a picture must not change
 * while it is shown.
 */
#include "qt/Renderer.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "qt/Conversions.h"
#include "qt/QtTypesetter.h"

namespace solvane {
namespace {

/// Glyphs and smoothed edges reach a little beyond their boxes.
constexpr double kBleed = 3;

QPainterPath toQt(const Path& path) {
  QPainterPath converted;
  for (const Path::Step& step : path.steps()) {
    const QPointF to = solvane::toQt(step.to);
    switch (step.verb) {
      case Path::Verb::Move: converted.moveTo(to); break;
      case Path::Verb::Line: converted.lineTo(to); break;
      case Path::Verb::Curve: converted.cubicTo(solvane::toQt(step.control1), solvane::toQt(step.control2), to); break;
      case Path::Verb::Close: converted.closeSubpath(); break;
    }
  }
  return converted;
}

using solvane::toQt;

QBrush brushOf(const Paint& paint, Rect box) {
  if (paint.from == paint.to) return toQt(paint.from);
  QLinearGradient gradient(box.x, box.y, paint.direction == Paint::Direction::Down ? box.x : box.right(), box.bottom());
  gradient.setColorAt(0, toQt(paint.from));
  gradient.setColorAt(1, toQt(paint.to));
  return gradient;
}

QPen penOf(const Picture::Stroke& stroke) {
  QPen pen(toQt(stroke.color), stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // Dashes are counted in pen widths: at width 5 that is 5 on and 11 off, and the round caps make
  // it 10 and 6.
  if (stroke.dashed) pen.setDashPattern({1, 2.2});
  return pen;
}

// Looks for a level first side, so a rectangle begun down one side is filled as an ordinary path.
bool isUprightRect(const Path& path, const QTransform& transform) {
  const auto& steps = path.steps();
  return !transform.isRotating() && steps.size() == 5 && steps[1].verb == Path::Verb::Line &&
         steps[0].to.y == steps[1].to.y && steps[1].to.x == steps[2].to.x && steps[2].to.y == steps[3].to.y &&
         steps[3].to.x == steps[0].to.x;
}

/// Upright rectangles are fitted to whole pixels: bands meet without a seam and grid lines are all alike.
void paintFill(QPainter& painter, const Picture::Fill& fill, Rect box) {
  const QTransform transform = painter.transform();
  if (!isUprightRect(fill.path, transform)) return painter.fillPath(toQt(fill.path), brushOf(fill.paint, box));

  const QRectF exact = transform.mapRect(toQt(box));
  // From four pixels up, the far edge is rounded by itself: 10.4 with a length of 5.3 covers 10 to
  // 16, where the next band starts. Thinner ones round their length alone, so a line of 1.4 is one
  // pixel wide wherever it lies.
  const auto extent = [](double from, double length) {
    return length < 4 ? std::max(1, qRound(length)) : qRound(from + length) - qRound(from);
  };
  const QRect pixels(qRound(exact.x()), qRound(exact.y()), extent(exact.x(), exact.width()),
                     extent(exact.y(), exact.height()));
  // The rectangle is in pixels already; paintPicture() brings the transform back.
  painter.resetTransform();
  painter.fillRect(pixels, brushOf(fill.paint, {exact.x(), exact.y(), exact.width(), exact.height()}));
}

bool isOnlyMoved(const QTransform& a, const QTransform& b) {
  return a.m11() == b.m11() && a.m12() == b.m12() && a.m21() == b.m21() && a.m22() == b.m22();
}

// Grows outwards to whole pixels, so an edge that covers part of a pixel is not cut off.
QRect pixelsOf(const Layer& layer, const QTransform& transform) {
  return transform.mapRect(toQt(layer.picture->bounds().inset(-kBleed))).toAlignedRect();
}

}  // namespace

void Renderer::paint(QPainter& painter, const Scene& scene, const QTransform& view, const QRect& area) {
  const QRect stage = view.mapRect(toQt(kStageRect)).toRect();
  forgetAllBut(scene);
  painter.save();
  painter.setClipRect(area & stage, Qt::IntersectClip);
  for (const Layer& layer : scene) {
    const QTransform transform = toQt(layer.transform) * view;
    if (pixelsOf(layer, transform).intersects(area)) paintLayer(painter, layer, transform, stage);
  }
  painter.restore();
}

void Renderer::paintLayer(QPainter& painter, const Layer& layer, const QTransform& transform, const QRect& stage) {
  // Opacity works on the copying, not on the kept pixels, so a fade draws nothing anew.
  painter.setOpacity(layer.opacity);
  const QRect pixels = pixelsOf(layer, transform);
  // The factor 1.0 makes the product a double, where an int could overflow.
  if (1.0 * pixels.width() * pixels.height() > 2.0 * stage.width() * stage.height()) {  // too large to be worth keeping
    const Raster part = rasterise(layer, transform, pixels & stage);
    return painter.drawImage(part.origin, part.image);
  }

  Raster& raster = rasters_[layer.picture.get()];
  if (!raster.picture || !isOnlyMoved(raster.transform, transform)) raster = rasterise(layer, transform, pixels);
  // Made at 10 and now due at 12.6, the raster moves by 3 pixels. The shift is counted from where
  // it was drawn, so rounding errors do not add up.
  const QPointF moved(transform.dx() - raster.transform.dx(), transform.dy() - raster.transform.dy());
  painter.drawImage(raster.origin + moved.toPoint(), raster.image);
}

Renderer::Raster Renderer::rasterise(const Layer& layer, const QTransform& transform, const QRect& pixels) const {
  QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
  // Null where no part of a large layer lies on the stage; drawing a null image does nothing.
  if (!image.isNull()) {
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setTransform(transform * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
    paintPicture(painter, *layer.picture);
  }
  return {layer.picture, transform, pixels.topLeft(), image};
}

void Renderer::paintPicture(QPainter& painter, const Picture& picture) const {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  for (const Picture::Item& item : picture.items()) {
    painter.save();
    // True adds the item's transform to the layer's instead of replacing it.
    painter.setTransform(toQt(item.transform), true);
    if (const auto* fill = std::get_if<Picture::Fill>(&item.shape)) {
      paintFill(painter, *fill, item.box);
    } else if (const auto* stroke = std::get_if<Picture::Stroke>(&item.shape)) {
      painter.strokePath(toQt(stroke->path), penOf(*stroke));
    } else if (const auto* text = std::get_if<Picture::Text>(&item.shape)) {
      typesetter_.paint(painter, *text, item.box);
    } else if (const auto* page = std::get_if<Picture::Page>(&item.shape)) {
      typesetter_.paint(painter, *page, item.box);
    }
    painter.restore();
  }
}

void Renderer::forgetAllBut(const Scene& scene) {
  std::vector<const Picture*> shown;
  for (const Layer& layer : scene) shown.push_back(layer.picture.get());
  std::ranges::sort(shown);
  std::erase_if(rasters_, [&](const auto& entry) { return !std::ranges::binary_search(shown, entry.first); });
}

QImage Renderer::image(const Scene& scene, double scale) {
  QImage image(qRound(kStageRect.w * scale), qRound(kStageRect.h * scale), QImage::Format_RGB32);
  // The format has no transparency, so what the scene leaves open stays white.
  image.fill(Qt::white);
  QPainter painter(&image);
  paint(painter, scene, QTransform::fromScale(scale, scale), image.rect());
  return image;
}

}  // namespace solvane
