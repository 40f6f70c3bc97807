/*
 * Draws one small diagram at three pitches and checks that each file and rank label lies inside
 * the room that widthOf() and heightOf() report for it.
 */
#include <gtest/gtest.h>

#include <variant>

#include "shell/help/Diagram.h"
#include "stage/Picture.h"

namespace solvane::help {
namespace {

bool isLabel(std::string_view text) {
  for (const std::string_view label : {"1", "2", "3", "4", "一", "二", "三", "四"}) {
    if (text == label) return true;
  }
  return false;
}

TEST(Diagram, ItsLabelsStayWithinTheRoomThatItTakes) {
  for (const double pitch : {26.0, 34.0, 48.0}) {
    const Diagram diagram{.pieces = "k21 G*", .caption = "詰み"};
    Picture picture;
    const Rect column{0, 0, 400, 600};
    drawDiagram(picture, column, diagram, pitch, 1);
    const double width = widthOf(diagram, pitch);
    // The diagram is centred in its column: a width of 100 in this column of 400 would run from x
    // 150 to 250.
    const Rect room{column.center().x - width / 2, column.y, width, heightOf(diagram, pitch)};
    int labels = 0;
    for (const Picture::Item& item : picture.items()) {
      const auto* text = std::get_if<Picture::Text>(&item.shape);
      if (!text || !isLabel(text->text)) continue;
      ++labels;
      const Rect box = item.transform.map(item.box);
      EXPECT_TRUE(box.x >= room.x && box.y >= room.y && box.right() <= room.right() && box.bottom() <= room.bottom())
          << text->text << " at pitch " << pitch;
    }
    // Four files and four ranks. Without this count, a picture with no labels would pass.
    EXPECT_EQ(labels, 8);
  }
}

}  // namespace
}  // namespace solvane::help
