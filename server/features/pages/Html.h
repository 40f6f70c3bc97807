#pragma once

#include <string>
#include <string_view>

/// Pieces of web pages. Each function escapes the text that it is given, and returns HTML.
namespace solvane::server::html {

std::string element(std::string_view tag, std::string_view text);
inline std::string paragraph(std::string_view text) { return element("p", text); }
/// A heading that the address can name after "#".
std::string heading(std::string_view id, std::string_view text);
/// A link to a path below the server's base.
std::string link(std::string_view path, std::string_view text);

/// A page for the system browser, in the app's colours.
std::string document(std::string_view title, std::string_view bodyHtml);

}  // namespace solvane::server::html
