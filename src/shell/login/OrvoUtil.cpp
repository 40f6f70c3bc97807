#include "shell/login/OrvoUtil.h"

#include <algorithm>

#include "shell/login/OrvoConst.h"
#include "util/Text.h"

namespace solvane::OrvoUtil {
namespace {

constexpr auto kRecord = "orvoworks_solvane";
constexpr auto kProperty = "session_key";
constexpr std::size_t kShortest = 2;
constexpr std::size_t kLongest = 20;

/// The server counts in UTF-16 units, of which a character of four UTF-8 bytes takes two.
bool hasAllowedLength(std::string_view text) {
  const std::size_t units =
      characterCount(text) + std::ranges::count_if(text, [](unsigned char c) { return c >= 0xF0; });
  return units >= kShortest && units <= kLongest;
}

}  // namespace

std::string getSessionKeyFromX(const Store& store) {
  const FormVars record = store.read(kRecord);
  return record.has(kProperty) ? record.get(kProperty) : OrvoConst::NO_KEY;
}

bool setSessionKeyFromX(Store& store, std::string_view key) { return store.write(kRecord, {{kProperty, key}}); }

void clearSessionKey(Store& store) { store.write(kRecord, {}); }

bool isSessionKey(std::string_view key) { return !key.empty() && key != "0" && key != OrvoConst::NO_KEY; }

bool isGuestName(std::string_view name) { return name.find(OrvoConst::GUEST_NAME) != std::string_view::npos; }

std::optional<std::string> getFormError(std::string_view name, std::string_view password) {
  // An invisible character would let one name pass for another, or for a reserved one.
  if (name.find(OrvoConst::ADMIN_NAME) != std::string_view::npos || isGuestName(name) || hasInvisibleCharacter(name))
    return "名前に禁則文字があります";
  if (!hasAllowedLength(name) || !hasAllowedLength(password)) return "2文字以上20文字以内でお願いします";
  return std::nullopt;
}

int r(Random& random) { return random.below(100'000); }

}  // namespace solvane::OrvoUtil
