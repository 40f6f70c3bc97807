/*
 * Puts the server's web pages together from strings. The small functions each wrap one piece of
 * escaped text, and `document` sets a finished body between a fixed head and foot. What is already
 * HTML must go in as `bodyHtml`: given as text, its tags would be escaped and shown to the reader.
 */
#include "features/pages/Html.h"

#include "core/Server.h"
#include "util/Text.h"

namespace solvane::server::html {
namespace {

// One page has the session key in its address, which must not travel on as a referrer.
constexpr std::string_view kHead = R"html(<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="referrer" content="no-referrer">
<style>
body { margin: 0; background: #F6F1E7; color: #26221E; font: 16px/1.8 "Noto Sans CJK JP", sans-serif; }
header, h1, h2 { font-family: "Noto Serif CJK JP", serif; font-weight: bold; }
header { background: #1F3550; padding: 10px 24px; font-size: 22px; }
header a { color: #FFFDF8; text-decoration: none; }
main { max-width: 640px; margin: 24px auto; padding: 8px 28px 24px; background: #FFFDF8; border: 1px solid #DDD3C2;
       border-radius: 12px; }
h1 { font-size: 26px; }
h2 { margin-top: 32px; padding-left: 12px; border-left: 4px solid #B93A2B; color: #1F3550; font-size: 19px; }
a { color: #2E4A6B; }
table { width: 100%; border-collapse: collapse; }
th, td { padding: 6px 8px; border-bottom: 1px solid #DDD3C2; text-align: left; }
th { color: #6B6258; font-weight: normal; }
th:nth-child(n+3), td:nth-child(n+3) { text-align: right; font-variant-numeric: tabular-nums; }
</style>
)html";

}  // namespace

// The tag itself is not escaped and also closes the element, so it must be a bare name without
// attributes.
std::string element(std::string_view tag, std::string_view text) {
  const std::string name(tag);
  return "<" + name + ">" + escapeHtml(text) + "</" + name + ">";
}

std::string heading(std::string_view id, std::string_view text) {
  return "<h2 id=\"" + escapeHtml(id) + "\">" + escapeHtml(text) + "</h2>";
}

// The base is put in front here, so the path must come without it and without a leading address.
std::string link(std::string_view path, std::string_view text) {
  return "<a href=\"" + std::string(Server::kBasePath) + escapeHtml(path) + "\">" + escapeHtml(text) + "</a>";
}

// `kHead` stops inside the open head, so the title has to follow it before the head is closed. The
// title is plain text, escaped in both places where it is used; the body goes in as it is.
std::string document(std::string_view title, std::string_view bodyHtml) {
  return std::string(kHead) + element("title", std::string(title) + " - Solvane") + "\n</head>\n<body>\n<header>" +
         link("webs/index", "Solvane") + "</header>\n<main>" + element("h1", title) + std::string(bodyHtml) +
         "</main>\n</body>\n</html>\n";
}

}  // namespace solvane::server::html
