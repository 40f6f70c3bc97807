#pragma once

#include <memory>
#include <string>

#include "stage/Device.h"
#include "stage/Scene.h"

namespace solvane {

/// The toolkit without a display. While one exists, text can be measured and scenes painted.
class Offscreen {
 public:
  Offscreen();
  ~Offscreen();

  Typesetter& typesetter();
  bool savePng(const Scene& scene, const std::string& path, double scale = 1) const;

 private:
  struct Toolkit;
  std::unique_ptr<Toolkit> toolkit_;
};

}  // namespace solvane
