/*
 * Shows one HTML page in a scrolling clip and follows the links clicked on it. A press stores its
 * point, the click looks up the link there, and a body that arrives replaces address, HTML and
 * offset together before the listener runs.
 */
#include "stage/WebView.h"

#include <algorithm>
#include <utility>

#include "stage/Picture.h"
#include "stage/Stage.h"
#include "stage/TextField.h"
#include "util/Url.h"

namespace solvane {

WebView::WebView(Seat seat) : Clip(seat), loader_(stage().device().http) {
  visible = false;
  setArt([this](Picture& picture, Rect area, int) {
    if (html_.empty()) return;
    picture.page(html_, area, offset_);
    drawScrollBar(picture, area.inset(2), pageHeight() - 4, offset_, Color{});
  });
  onPressAt([this](Point point) { pressPoint_ = point; });
  onClick([this] { followLinkAt(pressPoint_); });
  onScroll([this](double distance) {
    // A page 500 high in a box of 300 scrolls from 0 to 200. The inner max keeps the upper bound
    // from falling below 0 for a shorter page.
    offset_ = std::clamp(offset_ + distance, 0.0, std::max(0.0, pageHeight() - box().h));
    redraw();
  });
}

void WebView::attach(Rect viewport) {
  moveTo(viewport.origin());
  resize(viewport.w, viewport.h);
  visible = true;
}

void WebView::load(const std::string& url) {
  if (!isWebAddress(url)) return;
  loader_.load({url}, [this, url](std::optional<std::string> body) {
    if (!body) return;
    location_ = url;
    html_ = std::move(*body);
    offset_ = 0;
    redraw();
    if (const Action listener = loaded_) listener();
  });
}

void WebView::followLinkAt(Point point) {
  const std::string link = stage().device().typesetter.linkAt(html_, box().w, {point.x, point.y + offset_});
  const std::string url = resolveLink(location_, link);
  if (link.empty() || !isWebAddress(url)) return;
  // Taken out before the call, so that a listener registered during it waits for the next link.
  const auto listener = std::exchange(changing_, nullptr);
  if (!listener || listener(url)) load(url);
}

double WebView::pageHeight() const { return stage().device().typesetter.pageHeight(html_, box().w); }

}  // namespace solvane
