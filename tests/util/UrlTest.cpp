/*
 * Checks which addresses count as web addresses and how a link on a page becomes a full one.
 */
#include "util/Url.h"

#include <gtest/gtest.h>

namespace solvane {
namespace {

TEST(Url, OnlyHttpAddressesCount) {
  EXPECT_TRUE(isWebAddress("https://a.test/?q=a b"));
  for (const char* url : {"file:///etc/passwd", "javascript:x", "-option", "http:///x", "http://a\nb", ""}) {
    EXPECT_FALSE(isWebAddress(url)) << url;
  }
}

TEST(Url, LinksResolveAgainstTheirPage) {
  const std::pair<const char*, const char*> cases[] = {
      {"index#link", "http://a:1/vlm/webs/index#link"},
      {"../../../x", "http://a:1/x"},
      {"/y?z=a:b", "http://a:1/y?z=a:b"},
      {"//b/c", "http://b/c"},
      {"#top", "http://a:1/vlm/webs/info?u=/#top"},
      {"file:///x", "file:///x"},
  };
  // The slash in the page's query is no folder, surplus "../" steps stop at the root, and "#top"
  // keeps the query.
  for (const auto& [link, url] : cases) EXPECT_EQ(resolveLink("http://a:1/vlm/webs/info?u=/", link), url);
}

}  // namespace
}  // namespace solvane
