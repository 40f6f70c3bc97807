/*
 * Keeps one toolkit application alive on its offscreen platform and routes measuring and painting
 * through the typesetter made with it.
 */
#include "qt/Offscreen.h"

#include <QGuiApplication>
#include <array>

#include "qt/Conversions.h"
#include "qt/QtTypesetter.h"
#include "qt/Renderer.h"
#include "qt/RuntimeFolder.h"

namespace solvane {

// Members are made in the order they stand, so the application finds its arguments ready and the
// typesetter finds the application running.
struct Offscreen::Toolkit {
  // Before the toolkit starts.
  bool runtimeFolder = provideRuntimeFolder();
  std::array<std::string, 3> arguments{"solvane", "-platform", "offscreen"};
  std::array<char*, 4> argv{arguments[0].data(), arguments[1].data(), arguments[2].data(), nullptr};
  // The application refers to this count and to `argv` for as long as it lives, so both are kept
  // beside it.
  int argc = 3;
  QGuiApplication application{argc, argv.data()};
  QtTypesetter typesetter;
};

Offscreen::Offscreen() : toolkit_(std::make_unique<Toolkit>()) {}

Offscreen::~Offscreen() = default;

Typesetter& Offscreen::typesetter() { return toolkit_->typesetter; }

bool Offscreen::savePng(const Scene& scene, const std::string& path, double scale) const {
  return Renderer(toolkit_->typesetter).image(scene, scale).save(toQt(path), "PNG");
}

}  // namespace solvane
