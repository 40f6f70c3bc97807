#include "shell/common/AlertWindowMc.h"

namespace solvane {
namespace {

/// Its words may run to two lines.
constexpr int kLastFrame = 36;

}  // namespace

AlertWindowMc::AlertWindowMc(Seat seat) : NoticeMc(seat, "", art::Icon::Info, kLastFrame) {}

void AlertWindowMc::tell(std::string_view message) {
  words = message;
  play(kStartFrame);
}

}  // namespace solvane
