/*
 * Keeps fields in a vector, which holds their order, beside a map from each key to its place
 * there. The two must change together: set appends to both or overwrites a value, and erase moves
 * the later places down. parse and encode handle the percent-encoding of the whole form, while
 * setText and text handle a second one inside a value.
 */
#include "util/FormVars.h"

#include <algorithm>

#include "util/Text.h"

namespace solvane {
namespace {

// Plus signs go first; after decoding, a "+" that came as %2B would become a space too.
std::string formDecode(std::string_view text) { return percentDecode(replaceAll(text, "+", " ")); }

/// Keeps a web page or a stack trace that happens to hold "=" from passing as a form.
bool isName(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) { return c > ' ' && c != '<' && c != '"' && c != '{'; });
}

}  // namespace

FormVars::FormVars(std::initializer_list<std::pair<std::string_view, Value>> fields) {
  for (const auto& [key, value] : fields) set(key, value);
}

std::optional<FormVars> FormVars::parse(std::string_view body) {
  FormVars vars;
  for (const std::string_view pair : split(trim(body), "&")) {
    // An empty body, or the end of "a=1&", gives an empty piece.
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos || !isName(pair.substr(0, equals))) return std::nullopt;
    // A repeated name keeps its first place and its last value: "a=1&b=2&a=3" gives a=3, b=2.
    vars.set(formDecode(pair.substr(0, equals)), formDecode(pair.substr(equals + 1)));
  }
  return vars;
}

std::string FormVars::encode() const {
  std::string body;
  for (const auto& [key, value] : values_) {
    if (!body.empty()) body += '&';
    body += percentEncode(key) + '=' + percentEncode(value);
  }
  return body;
}

const std::string& FormVars::get(std::string_view key) const {
  // Static, so that the returned reference outlives the call.
  static const std::string kMissing;
  const auto found = index_.find(key);
  return found == index_.end() ? kMissing : values_[found->second].second;
}

bool FormVars::operator==(const FormVars& other) const {
  return values_.size() == other.values_.size() && std::ranges::all_of(values_, [&other](const auto& entry) {
           // has() is needed because get() gives the same empty text for a missing key and an
           // empty value.
           return other.has(entry.first) && other.get(entry.first) == entry.second;
         });
}

std::string FormVars::text(std::string_view key) const { return percentDecode(get(key)); }

void FormVars::set(std::string_view key, Value value) {
  const auto [found, isNew] = index_.try_emplace(std::string(key), values_.size());
  if (isNew) {
    values_.emplace_back(key, std::move(value.text));
  } else {
    values_[found->second].second = std::move(value.text);
  }
}

void FormVars::setText(std::string_view key, std::string_view text) { set(key, percentEncode(text)); }

void FormVars::erase(std::string_view key) {
  const auto found = index_.find(key);
  if (found == index_.end()) return;
  const std::size_t place = found->second;
  index_.erase(found);
  values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(place));
  // With places 0, 1 and 2, erasing 1 turns 2 into 1.
  for (auto& [name, at] : index_) at -= at > place ? 1 : 0;
}

void FormVars::merge(const FormVars& other) {
  for (const auto& [key, value] : other) set(key, value);
}

FormVars FormVars::row(int number) const {
  const std::string suffix = std::to_string(number);
  FormVars row;
  for (const auto& [key, value] : values_) {
    // "id12" belongs to row 12 as "id", not to row 2, since all its trailing digits are compared.
    // For a key of digits alone, npos + 1 wraps to 0 and the key is left out.
    const std::size_t digits = key.find_last_not_of("0123456789") + 1;
    if (digits > 0 && std::string_view(key).substr(digits) == suffix) row.set(key.substr(0, digits), value);
  }
  return row;
}

void FormVars::setRow(int number, const FormVars& row) {
  for (const auto& [key, value] : row) set(key + std::to_string(number), value);
}

}  // namespace solvane
