/*
 * Supplies the backings, texts and question card that the lists share. The painters draw on the
 * Shown frame alone, so a hidden list leaves no backing behind.
 */
#include "browse/panel/ListArt.h"

#include "art/Panels.h"
#include "shell/common/Screen.h"

namespace solvane {
namespace {

// Ends at y 172, just above the panel rows, which start at 178. It would overlap `kFirstListRow`
// at 142, so the two do not go together.
constexpr Rect kListTitle{16, 140, 448, 32};
/// Above the place where notices pass.
constexpr Rect kEmptyNote{12, 300, 456, 60};

}  // namespace

Painter listArt() {
  return art::onFrames({Screen::Shown}, [](Picture& picture, Rect) { art::drawBacking(picture); });
}

Painter listPanelArt(std::string heading) {
  // The painter runs long after this call returns, so it owns the heading.
  return art::onFrames({Screen::Shown}, [heading = std::move(heading)](Picture& picture, Rect) {
    art::drawBacking(picture);
    art::drawTitleBand(picture);
    picture.text(heading, art::kTitleText, art::kTitle.centered());
  });
}

TextField& addListTitle(Clip& panel, std::string name) {
  return panel.add<TextField>({std::move(name), kListTitle, {Screen::Shown}}, art::kStrong.in(art::kIndigo).centered());
}

TextField& addEmptyNote(Clip& panel, std::string_view words) {
  auto& note =
      panel.add<TextField>({"emptyTxt", kEmptyNote, {Screen::Shown}}, art::kBody.in(art::kSoft).centered(), words);
  // The holder turns the note on once it knows that a page has no rows.
  note.visible = false;
  return note;
}

void drawQuestionCard(Picture& picture, Rect box) {
  art::drawCard(picture, box);
  picture.outline(box, art::kVermilion, art::kRadius, 1.5);
}

}  // namespace solvane
