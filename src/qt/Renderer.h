#pragma once

#include <QImage>
#include <QTransform>
#include <unordered_map>

#include "stage/Scene.h"

class QPainter;

namespace solvane {

class QtTypesetter;

/// Paints scenes. Each picture is rasterised once, at the exact scale it is shown in, and copied from then on.
class Renderer {
 public:
  explicit Renderer(const QtTypesetter& typesetter) : typesetter_(typesetter) {}

  /// Paints the part of the scene that lies in `area`. `view` maps the stage to the pixels that the painter paints.
  void paint(QPainter& painter, const Scene& scene, const QTransform& view, const QRect& area);
  QImage image(const Scene& scene, double scale);
  /// Paints straight from the vectors, under the painter's own transform.
  void paintPicture(QPainter& painter, const Picture& picture) const;

 private:
  struct Raster {
    std::shared_ptr<const Picture> picture;  ///< keeps the key's address from being used again
    QTransform transform;
    QPoint origin;
    QImage image;
  };

  void paintLayer(QPainter& painter, const Layer& layer, const QTransform& transform, const QRect& stage);
  Raster rasterise(const Layer& layer, const QTransform& transform, const QRect& pixels) const;
  void forgetAllBut(const Scene& scene);

  const QtTypesetter& typesetter_;
  std::unordered_map<const Picture*, Raster> rasters_;
};

}  // namespace solvane
