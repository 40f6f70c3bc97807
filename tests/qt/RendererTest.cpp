#include "qt/Renderer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "art/Theme.h"
#include "qt/Offscreen.h"
#include "qt/QtTypesetter.h"

namespace solvane {
namespace {

struct Rendering : testing::Test {
  QImage paint(const std::function<void(Picture&)>& draw) {
    auto picture = std::make_shared<Picture>();
    draw(*picture);
    return Renderer(typesetter).image({Layer{picture}}, 1);
  }
  /// Around every pixel that is not white.
  static QRect inked(const QImage& image) {
    QRect area;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 300; ++x) area |= image.pixelColor(x, y) == Qt::white ? QRect() : QRect(x, y, 1, 1);
    }
    return area;
  }

  Offscreen toolkit;
  QtTypesetter typesetter;
};

TEST_F(Rendering, TextNeverSpillsOutOfItsBox) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "詰将棋 tsume\r";
  for (const TextStyle style :
       {art::kBody, art::kBody.centered().shrunk(), art::kBody.wrapped(), art::kBody.right().middle()}) {
    const QRect area = inked(paint([&](Picture& picture) {
      picture.text(text, {50, 50, 100, 60}, style);
      picture.stroke(Path::rect(kStageRect), art::kWhite);  // so that the picture is not cut at the text's box
    }));
    EXPECT_TRUE(area.isValid() && QRect(49, 49, 102, 62).contains(area));
  }
}

TEST_F(Rendering, APageLoadsNoLocalFile) {
  const QTemporaryDir folder;
  QImage red(40, 40, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(folder.filePath("red.png")));

  for (const std::string scheme : {"", "file://"}) {
    const std::string file = scheme + folder.filePath("red.png").toStdString();
    for (const std::string& html :
         {"<img src='" + file + "'>", "<table background='" + file + "' width=90 cellpadding=30><tr><td></table>"}) {
      const QImage image = paint([&](Picture& picture) { picture.page(html, {0, 0, 200, 100}, 0); });
      EXPECT_NE(image.pixelColor(10, 10), Qt::red) << html;
    }
  }
}

}  // namespace
}  // namespace solvane
