/*
 * Reads and checks the values of a request for its handler, and refuses the request by throwing
 * when one is missing, out of range or too long. It also takes back the database turn after slow
 * work.
 */
#include "core/Request.h"

#include <limits>

#include "features/accounts/Credentials.h"
#include "util/Text.h"

namespace solvane::server {
namespace {

constexpr int kLargest = std::numeric_limits<int>::max();

std::string limited(std::string text, std::size_t maxCharacters) {
  // The limit counts characters, not bytes, and a text with a NUL in it is refused at any length.
  require(characterCount(text) <= maxCharacters && text.find('\0') == std::string::npos);
  return text;
}

}  // namespace

int Request::number(std::string_view key, int low, int high) const {
  return required(form.number(key).within(low, high));
}

int Request::positive(std::string_view key) const { return number(key, 1, kLargest); }

int Request::positiveInPath() const { return required(Number(pathTail).within(1, kLargest)); }

int Request::idOrZero(std::string_view key) const { return number(key, 0, kLargest); }

std::string Request::text(std::string_view key, std::size_t maxCharacters) const {
  require(form.has(key));
  return limited(form.text(key), maxCharacters);
}

std::string Request::typedText(std::string_view key, std::size_t maxCharacters) const {
  require(form.has(key));
  return limited(form.get(key), maxCharacters);
}

void Request::takeTurnBack() {
  // The turn comes first, because the session lookup reads the database.
  transaction.resume();
  if (sessionKey) require(sessionOwner(db, *sessionKey) == userId, Refusal::UnknownSession);
}

}  // namespace solvane::server
