/*
 * Splits, joins, trims and escapes text, and handles UTF-8 at two levels. firstCharacter checks a
 * whole sequence, and validUtf8 and hasInvisibleCharacter step through a text with it, going on by
 * one byte where it finds none. characterCount and firstCharacters look only at which bytes are
 * continuations. percentDecode ends in validUtf8, since escapes can spell any bytes.
 */
#include "util/Text.h"

#include <algorithm>

namespace solvane {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool isContinuation(char byte) { return (byte & 0xC0) == 0x80; }

struct Character {
  // Means something only while `length` is not 0; a refused sequence can leave its decoded value
  // here.
  char32_t code;
  /// 0 when the text does not start with a well-formed UTF-8 sequence.
  std::size_t length;
};

// The text must not be empty, as its first byte is read unchecked.
Character firstCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  // 0x80 to 0xBF are continuations, 0xC0 and 0xC1 could only begin overlong forms, and leads above
  // 0xF4 only codes beyond U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4 || text.size() < length) return {0, 0};

  // The mask keeps the lead's payload bits, 0x1F for two bytes. C3 A9 gives 3, then 3 << 6 | 0x29,
  // which is U+00E9.
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (!isContinuation(text[i])) return {0, 0};
    code = code << 6 | (text[i] & 0x3F);
  }
  // A code below the smallest one that needs this many bytes is a second spelling of a shorter
  // sequence.
  const bool overlong = code < (length == 4 ? 0x10000U : length == 3 ? 0x800U : 0x80U);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return {code, overlong || surrogate || code > 0x10FFFF ? 0 : length};
}

std::size_t sequenceLength(std::string_view text) { return firstCharacter(text).length; }

struct CodeRange {
  char32_t first;
  char32_t last;
};

/// The controls, the line and paragraph separators, and the characters that Unicode tells a renderer to leave out
/// when it cannot show them: joiners, direction marks and overrides, fillers, variation selectors and tags.
constexpr CodeRange kInvisibleCharacters[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},
    {0x115F, 0x1160}, {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x206F}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool isInvisible(char32_t code) {
  return std::ranges::any_of(kInvisibleCharacters,
                             [code](const CodeRange& range) { return code >= range.first && code <= range.last; });
}

int hexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return -1;
}

bool isUnreserved(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 forever, so the text then stays one piece.
  for (std::size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not values, so that a later piece equal to the first still gets its
    // separator.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

// Text put in is not searched again, so `to` may contain `from`. An empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return join(split(text, from), to);
}

std::string_view trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string validUtf8(std::string_view text) {
  std::string valid;
  valid.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = sequenceLength(text);
    // Each refused byte gets its own mark: a three-byte sequence cut after two bytes gives two.
    valid += length > 0 ? text.substr(0, length) : kReplacementCharacter;
    text.remove_prefix(length > 0 ? length : 1);
  }
  return valid;
}

std::size_t characterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char byte : utf8) count += isContinuation(byte) ? 0 : 1;
  return count;
}

bool hasInvisibleCharacter(std::string_view utf8) {
  while (!utf8.empty()) {
    const Character next = firstCharacter(utf8);
    if (next.length > 0 && isInvisible(next.code)) return true;
    utf8.remove_prefix(std::max<std::size_t>(next.length, 1));
  }
  return false;
}

std::string_view firstCharacters(std::string_view utf8, std::size_t count) {
  for (std::size_t at = 0; at < utf8.size(); ++at) {
    // Cuts only where a character begins, so no sequence is split. With a count of 2, "a", U+00E9,
    // "b" is cut at byte 3, before "b".
    if (!isContinuation(utf8[at]) && count-- == 0) return utf8.substr(0, at);
  }
  return utf8;
}

std::string percentEncode(std::string_view text) {
  std::string encoded;
  encoded.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (isUnreserved(c)) {
      encoded += c;
    } else {
      // The unsigned byte keeps the index from going negative: 0xC3 gives "%C3".
      encoded += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    }
  }
  return encoded;
}

std::string percentDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Both digits must lie inside the text, so "%4" at the end is copied as it stands.
    const bool escape = text[at] == '%' && at + 2 < text.size();
    const int high = escape ? hexValue(text[at + 1]) : -1;
    const int low = escape ? hexValue(text[at + 2]) : -1;
    if (high < 0 || low < 0) {
      decoded += text[at];
    } else {
      decoded += static_cast<char>(high << 4 | low);
      // With the loop's own step this passes the whole escape. What was decoded is not read again:
      // "%2541" gives "%41", not "A".
      at += 2;
    }
  }
  return validUtf8(decoded);
}

std::string escapeHtml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // One pass over the input, so the "&" of an added entity is not escaped again.
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace solvane
