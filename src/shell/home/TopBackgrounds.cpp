/*
 * Paints the home screen's backgrounds. `drawTopBackground` picks a row of `kBackgrounds` by
 * frame, fills the page and the motif's ground, then calls the row's own motif with its colours.
 * Blossoms, maples and snow each make one small picture and leave its placing to `scatter`; waves
 * and bamboo place their shapes themselves.
 */
#include "shell/home/TopBackgrounds.h"

#include <array>

#include "art/Panels.h"

namespace solvane {
namespace {

/// The motifs keep to the lower right, and stay faint enough for the page's text to lie over them.
constexpr Rect kMotifArea{0, kInformationView.y, 480, art::kScreenBand.bottom() - kInformationView.y};

// One place where a motif stands. As a leaf is 1 long, `size` is its length on the stage, and
// `degrees` turns the whole motif.
struct Sprig {
  Point center;
  double size;
  double degrees;
};
constexpr std::array<Sprig, 7> kScatter{{{{432, 650}, 30, 10},
                                         {{372, 672}, 18, 40},
                                         {{452, 584}, 17, -20},
                                         {{392, 610}, 12, 25},
                                         {{322, 680}, 10, 0},
                                         {{424, 542}, 9, 50},
                                         {{340, 642}, 7, -35}}};

/// Scatters a motif that is `leaf`, which points up from the origin and is 1 long, turned about its foot.
void scatter(Picture& picture, const Picture& leaf, int leaves, double degreesApart) {
  for (const Sprig& sprig : kScatter) {
    for (int i = 0; i < leaves; ++i) {
      // Spreads the leaves evenly about the sprig's own angle. Five petals 72 apart stand at -144,
      // -72, 0, 72 and 144, a full ring; seven lobes 42 apart reach from -126 to 126 and leave a
      // gap at the foot.
      const double degrees = sprig.degrees + (i - (leaves - 1) / 2.0) * degreesApart;
      picture.place(leaf, Transform::of(sprig.center, degrees, sprig.size, sprig.size));
    }
  }
}

// `width` sets control points and not the edge, so the leaf comes out narrower than that on each
// side.
Path pointedLeaf(double width) {
  return Path()
      .move({0, 0})
      .curve({-width, -0.4}, {-width / 2, -0.7}, {0, -1})
      .curve({width / 2, -0.7}, {width, -0.4}, {0, 0})
      .close();
}

void drawWaves(Picture& picture, Color ground, Color tint) {
  constexpr double kRadius = 30;
  // Goes from the top row, with one wave, down to the bottom row, with four. The order matters,
  // because lower waves must cover the feet of those above.
  for (int row = 3; row >= 0; --row) {
    for (int column = 0; column < 4 - row; ++column) {
      // Each row up moves left by one radius and rises by half of one, so its waves sit between
      // those below.
      const Point center{450 - column * 2 * kRadius - row * kRadius, kMotifArea.bottom() - row * kRadius / 2};
      // Filled with the ground's colour to hide the arcs behind it before its own are drawn.
      picture.fill(Path().arc(center, kRadius, 180, 360).close(), ground);
      for (const double share : {0.97, 0.7, 0.43})
        picture.stroke(Path().arc(center, kRadius * share, 183, 357), tint, 1.5);
    }
  }
}

void drawBlossoms(Picture& picture, Color, Color tint) {
  Picture petal;
  petal.fill(Path()
                 .move({0, -0.08})
                 .curve({-0.5, -0.45}, {-0.35, -0.9}, {-0.1, -1})
                 .line({0, -0.86})
                 .line({0.1, -1})
                 .curve({0.35, -0.9}, {0.5, -0.45}, {0, -0.08})
                 .close(),
             tint);
  scatter(picture, petal, 5, 72);
}

void drawBamboo(Picture& picture, Color, Color tint) {
  Picture leaf;
  leaf.fill(pointedLeaf(0.16), tint);
  for (const Point stalk : {Point{452, 0}, Point{418, 19}}) {
    // Segments of 36 with a gap of 3 between them. The test lets in whole segments only, so a
    // stalk can end a little above the bottom.
    for (double y = kMotifArea.y + 4 + stalk.y; y + 36 < kMotifArea.bottom(); y += 39)
      picture.rect({stalk.x, y, 10, 36}, tint, 3);
    for (const double degrees : {-150.0, -115.0, -80.0}) {
      // The second stalk starts 19 lower, which puts its leaves at y 619 against 562 for the
      // first.
      picture.place(leaf, Transform::of({stalk.x, 562 + 3 * stalk.y}, degrees, 46, 46));
    }
  }
}

void drawMaples(Picture& picture, Color, Color tint) {
  Picture lobe;
  lobe.fill(pointedLeaf(0.3), tint);
  scatter(picture, lobe, 7, 42);
}

void drawSnow(Picture& picture, Color, Color tint) {
  Picture arm;
  arm.line({0, 0}, {0, -1}, tint, 0.08);
  arm.stroke(Path::polyline({{-0.22, -0.8}, {0, -0.58}, {0.22, -0.8}}), tint, 0.08);
  scatter(picture, arm, 6, 60);
}

// `page` fills the whole screen band and `ground` just the motif's area over it. The motifs share
// one signature, though only the waves use the ground's colour.
struct Background {
  Color page;
  Color ground;
  Color tint;
  void (*drawMotif)(Picture&, Color ground, Color tint);
};
constexpr std::array<Background, 5> kBackgrounds{{
    {art::kPaper, art::kMist, Color{0xC5D3DE}, drawWaves},
    {Color{0xFAEFEC}, Color{0xF8E4E4}, Color{0xF0C0C8}, drawBlossoms},
    {Color{0xF0F3E4}, Color{0xE3ECD7}, Color{0xBFD3AB}, drawBamboo},
    {Color{0xF9EEDC}, Color{0xF7E3C6}, Color{0xEFBE8E}, drawMaples},
    {Color{0xEEEEF5}, Color{0xDEDFEE}, art::kWhite, drawSnow},
}};

}  // namespace

void drawTopBackground(Picture& picture, Rect, int frame) {
  // Frames count from 1: frame 5 takes the last row, and frame 6 wraps round to the first.
  const Background& background = kBackgrounds[(frame - 1) % kBackgrounds.size()];
  picture.rect(art::kScreenBand, background.page);
  picture.rect(kMotifArea, background.ground);
  background.drawMotif(picture, background.ground, background.tint);
}

}  // namespace solvane
