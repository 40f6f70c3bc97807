/*
 * Checks web addresses and resolves links as plain text, without decoding or folding case.
 * resolveLink takes a location apart only after isWebAddress accepts it; otherwise the link comes
 * back unchanged.
 */
#include "util/Url.h"

#include <algorithm>

namespace solvane {
namespace {

constexpr std::string_view kAfterScheme = "://";

// Gives the whole text when none of the characters occurs.
std::string_view before(std::string_view text, std::string_view anyOf, std::size_t from = 0) {
  return text.substr(0, text.find_first_of(anyOf, from));
}

}  // namespace

bool isWebAddress(std::string_view url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
  const std::string_view host = before(url.substr(url.find(kAfterScheme) + kAfterScheme.size()), "/?#");
  return !host.empty() && std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

std::string resolveLink(std::string_view location, std::string_view link) {
  // A colon marks a scheme only ahead of the path: "mailto:x" has one, "a/b:c" has none.
  const bool hasScheme = before(link, "/?#").find(':') != std::string_view::npos;
  if (hasScheme || !isWebAddress(location)) return std::string(link);

  const std::size_t schemeEnd = location.find(kAfterScheme);
  const std::string origin(before(location, "/?#", schemeEnd + kAfterScheme.size()));
  const std::string_view page = before(location, "?#");
  if (link.starts_with("//")) return std::string(location.substr(0, schemeEnd + 1)).append(link);
  if (link.starts_with('/')) return origin + std::string(link);
  if (link.starts_with('#')) return std::string(before(location, "#")).append(link);
  if (link.starts_with('?')) return std::string(page).append(link);

  std::string folder = page.size() > origin.size() ? std::string(page.substr(0, page.rfind('/'))) : origin;
  for (; link.starts_with("../"); link.remove_prefix(3)) folder.resize(std::max(origin.size(), folder.rfind('/')));
  return folder.append("/").append(link);
}

}  // namespace solvane
