/*
 * Paints one digit on each of ten frames and keeps an eleventh as the blank one.
 */
#include "art/Digits.h"

#include "stage/Picture.h"

namespace solvane::art {

DigitClip::DigitClip(Seat seat, const TextStyle& style, int zeroFrame) : Clip(seat), zeroFrame_(zeroFrame) {
  passive = true;
  // With `zeroFrame` 1, the digits take frames 1 to 10 and 11 is blank.
  setLastFrame(zeroFrame + 10);
  setArt([style = style.centered().shrunk(), zeroFrame](Picture& picture, Rect area, int frame) {
    const int digit = frame - zeroFrame;
    if (digit >= 0 && digit <= 9) picture.text(std::to_string(digit), area, style);
  });
  showBlank();
}

}  // namespace solvane::art
