#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvane {

/// Every piece between separators, empty ones included: "a_b_" gives "a", "b" and "".
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Without the ASCII white space at both ends.
std::string_view trim(std::string_view text);

/// The text with each byte that is not part of a well-formed UTF-8 sequence replaced by U+FFFD.
std::string validUtf8(std::string_view text);
std::size_t characterCount(std::string_view utf8);
/// Whether it holds a control character, or one that shows nothing, such as a zero-width space or a direction override.
bool hasInvisibleCharacter(std::string_view utf8);
std::string_view firstCharacters(std::string_view utf8, std::size_t count);

/// Everything but ASCII letters, digits and "-_.~" as %XX.
std::string percentEncode(std::string_view text);
/// A stray "%" stays as it is, and the result is always valid UTF-8.
std::string percentDecode(std::string_view text);

std::string escapeHtml(std::string_view text);

}  // namespace solvane
