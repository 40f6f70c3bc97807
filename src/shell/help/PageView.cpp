#include "shell/help/PageView.h"

#include <algorithm>
#include <array>

#include "art/Panels.h"
#include "art/Pieces.h"
#include "shell/Solvane.h"
#include "shell/SolvaneUtil.h"
#include "shell/help/Page.h"

namespace solvane::help {
namespace {

constexpr double kTitleHeight = 34;
constexpr double kHeadingHeight = 24;
constexpr double kTermWidth = 112;
constexpr double kControlWidth = 150;
constexpr double kControlHeight = 46;
constexpr double kControlScale = 0.9;
constexpr Rect kControlButton = Rect::around({}, 156, 40);
constexpr double kEmblemSize = 46;
constexpr double kMascotSize = 84;
constexpr double kGutter = 12;
constexpr double kPadding = 9;
constexpr double kPitchBesideText = 36;
constexpr double kFaceSize = 42;
constexpr double kFacePitch = 58;
constexpr double kFaceCaption = 22;

constexpr TextStyle kProse = art::kBody.wrapped();
constexpr TextStyle kDetail = art::kNote.in(art::kInk).wrapped().spaced(1.45);

/// Draws one block at the top of what is left of the page, and gives its height.
class Compositor {
 public:
  Compositor(Picture& picture, const Typesetter& typesetter, Rect rest, int design)
      : rest(rest), picture_(picture), typesetter_(typesetter), design_(design) {}

  Rect rest;
  Rect focus;
  Rect room;

  double operator()(const Text& block) { return write(block.text, rest, kProse); }

  double operator()(const Heading& block) {
    // Lowered into the gap, so that it is nearer to what it heads.
    art::drawHeading(picture_, band(kHeadingHeight).moved(0, kPadding / 2), block.text);
    return kHeadingHeight - kPadding / 3;
  }

  double operator()(const Tip& block) {
    const Rect words{rest.x + 36, rest.y + kPadding, rest.w - 36 - kPadding, rest.h};
    const double height = measure(block.text, words, kDetail) + 2 * kPadding;
    picture_.rect(band(height), art::kMist, art::kRadius);
    art::drawIcon(picture_, art::Icon::Info, {rest.x + 19, words.y + 11}, art::kIndigo, 18);
    write(block.text, words, kDetail);
    return height;
  }

  double operator()(const Term& block) {
    const Rect name{rest.x, rest.y, kTermWidth - kGutter, kDetail.size * kDetail.lineSpacing};
    picture_.text(block.name, name, art::kBody.heavy().in(art::kIndigo).shrunk());
    return write(block.text, beyond(kTermWidth), kDetail);
  }

  double operator()(const Control& block) {
    // A long label widens the button and its plate, rather than being set smaller than the real button's.
    const Rect face = kControlButton.inset(-std::max(0.0, art::fullWidth(block.look) - kControlButton.w) / 2, 0);
    const double width = kControlWidth + (face.w - kControlButton.w) * kControlScale;
    const double height = writeBeside(block.text, beyond(width + kGutter), kControlHeight, kDetail);
    const Rect plate = Rect::around({rest.x + width / 2, rest.y + height / 2}, width, kControlHeight);
    const bool inHeader = block.look.kind == art::ButtonLook::Kind::Header;
    picture_.rect(plate, inHeader ? art::kIndigo : art::kOff, 4);

    // Set small and on a plate, so that nobody takes it for a button of the page.
    Picture button;
    art::drawButton(button, face, block.look, block.look.states.front());
    picture_.place(button, Transform::of(plate.center(), 0, kControlScale, kControlScale));
    return height;
  }

  double operator()(const Feature& block) {
    const Rect words = beyond(kEmblemSize + kGutter);
    art::drawTile(picture_, {rest.x, rest.y, kEmblemSize, kEmblemSize}, block.emblem);
    picture_.text(block.name, {words.x, words.y, words.w, kHeadingHeight}, art::kBody.heavy().in(art::kIndigo));
    return kHeadingHeight + write(block.text, words.moved(0, kHeadingHeight), kDetail);
  }

  double operator()(const Greeting& block) {
    Rect bubble = beyond(kMascotSize + kGutter);
    const Rect words = bubble.inset(kGutter + 2, 0);
    bubble.h = std::max(kMascotSize, measure(block.text, words, kProse) + 2 * kGutter);
    const Point tip{bubble.x - 10, bubble.center().y};
    art::drawMascot(picture_, Rect::around({rest.x + kMascotSize / 2, tip.y}, kMascotSize, kMascotSize));
    picture_.rect(bubble, art::kMist, 14);
    picture_.fill(Path::polygon({tip, tip + Point{11, -8}, tip + Point{11, 8}}), art::kMist);
    return writeBeside(block.text, words, bubble.h, kProse);
  }

  double operator()(const Boards& block) {
    const int count = static_cast<int>(block.diagrams.size());
    double height = 0;
    for (int i = 0; i < count; ++i) {
      focus = focus.united(drawDiagram(picture_, rest.column(i, count), block.diagrams[i], block.pitch, design_));
      height = std::max(height, heightOf(block.diagrams[i], block.pitch));
    }
    return height;
  }

  double operator()(const BoardAndText& block) {
    const double width = widthOf(block.diagram, kPitchBesideText);
    drawDiagram(picture_, {rest.x, rest.y, width, rest.h}, block.diagram, kPitchBesideText, design_);
    return writeBeside(block.text, beyond(width + kGutter), heightOf(block.diagram, kPitchBesideText), kProse);
  }

  double operator()(const PromotedFaces&) {
    constexpr std::array<std::pair<int, std::string_view>, 6> kPromotable{
        {{1, "歩"}, {2, "香"}, {3, "桂"}, {4, "銀"}, {6, "飛"}, {7, "角"}}};
    const double left = rest.center().x - kFacePitch * (kPromotable.size() - 1) / 2;
    for (std::size_t i = 0; i < kPromotable.size(); ++i) {
      const auto& [kind, name] = kPromotable[i];
      const Rect tile = Rect::around({left + kFacePitch * i, rest.y + kFaceSize / 2}, kFaceSize, kFaceSize);
      art::drawPiece(picture_, tile, SolvaneUtil::getKomaFrameInDesign(kind + art::kPromotedFrames, design_));
      picture_.text(name, {tile.x - 4, tile.bottom(), tile.w + 8, kFaceCaption}, art::kNote.centered());
    }
    return kFaceSize + kFaceCaption;
  }

  double operator()(const Room& block) {
    room = band(block.height);
    return block.height;
  }

 private:
  Rect band(double height) const { return {rest.x, rest.y, rest.w, height}; }
  Rect beyond(double indent) const { return {rest.x + indent, rest.y, rest.w - indent, rest.h}; }

  double measure(std::string_view text, Rect area, const TextStyle& style) const {
    return typesetter_.textHeight(std::string(text), style, area.w);
  }

  double write(std::string_view text, Rect area, const TextStyle& style) { return writeBeside(text, area, 0, style); }

  /// Centres the text on a neighbour of that height, and gives the height of the two together.
  double writeBeside(std::string_view text, Rect area, double neighbour, const TextStyle& style) {
    const double own = measure(text, area, style);
    // A last line of one or two characters takes a few more from the lines above it.
    const Rect narrower{area.x, area.y, area.w - 2 * style.size, area.h};
    if (measure(text, area.inset(-style.size, 0), style) < own && measure(text, narrower, style) <= own)
      area = narrower;
    const double height = std::max(own, neighbour);
    picture_.text(text, {area.x, area.y + (height - own) / 2, area.w, own}, style);
    return height;
  }

  Picture& picture_;
  const Typesetter& typesetter_;
  int design_;
};

}  // namespace

PageView::PageView(Seat seat, double gap) : AppClip(seat), room_mc(add({"room_mc", box()})), gap_(gap) {}

void PageView::open(const Page& page, int number) {
  page_ = &page;
  const auto sheet = std::make_shared<Picture>();
  const Rect area = box();
  sheet->text(page.title, {0, 0, area.w, kTitleHeight}, art::kTitle.sized(22));
  sheet->rect({0, kTitleHeight + 1, area.w, 1}, art::kLine);

  Compositor compositor(*sheet, device().typesetter, area.moved(0, kTitleHeight + 2), root().configDesignCode);
  for (const Block& block : page.blocks) {
    compositor.rest.y += gap_;
    compositor.rest.y += std::visit(compositor, block);
  }
  focus_ = compositor.focus.moved(x, y);
  room_mc.moveTo(compositor.room.origin());
  room_mc.show(number);
  setArt([sheet](Picture& picture, Rect, int) { picture.place(*sheet, {}); });
}

void PageView::followDesign() {
  if (page_) open(*page_, room_mc.currentFrame());
}

}  // namespace solvane::help
