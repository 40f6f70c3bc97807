/*
 * Turns a name into two comparison keys and looks them up among those stored with the users. Both
 * keys pass through normalisation, the ICU skeleton and the removal of blanks, and differ only in
 * whether the first step folds case. Typed names, reserved words and stored names share this path,
 * so after a change to any step the stored keys must be written again.
 */
#include "features/accounts/Names.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <stdexcept>

namespace solvane::server {
namespace {

/// Drawn as an empty cell, yet neither a space nor ignorable to Unicode.
constexpr UChar32 kBrailleBlank = 0x2800;

void checkIcu(UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error(std::string("ICU: ") + u_errorName(status));
}

bool looksBlank(UChar32 character) {
  return u_hasBinaryProperty(character, UCHAR_WHITE_SPACE) || character == kBrailleBlank;
}

using NormalizerGetter = const icu::Normalizer2* (*)(UErrorCode&);

icu::UnicodeString normalized(std::string_view name, NormalizerGetter normalizer) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* instance = normalizer(status);
  checkIcu(status);
  const auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<std::int32_t>(name.size())));
  icu::UnicodeString result = instance->normalize(text, status);
  checkIcu(status);
  return result;
}

// Opened at the first call and kept, as opening one is costly. An opening that throws is tried
// again at the next call.
const USpoofChecker& spoofChecker() {
  static const icu::LocalUSpoofCheckerPointer checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUSpoofCheckerPointer opened(uspoof_open(&status));
    checkIcu(status);
    return opened;
  }();
  return *checker;
}

icu::UnicodeString skeleton(const icu::UnicodeString& text) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString result;
  uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, text, result, &status);
  checkIcu(status);
  return result;
}

std::string withoutBlanks(const icu::UnicodeString& text) {
  icu::UnicodeString kept;
  // Steps by code point, since a character beyond the first 65,536 takes two UTF-16 units and must
  // be tested and kept whole.
  for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    const UChar32 character = text.char32At(at);
    if (!looksBlank(character)) kept.append(character);
  }
  std::string utf8;
  return kept.toUTF8String(utf8);
}

bool holdsReservedWord(const std::string& folded) {
  for (const std::string_view word : {kGuestName, kAdminName}) {
    // The word goes through the same steps as the name, or its plain spelling might not match the
    // key. Letters around the word do not hide it.
    if (folded.find(nameKeys(word).folded) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

NameKeys nameKeys(std::string_view name) {
  // Folding also drops what is ignorable, such as zero-width characters and fillers.
  return {withoutBlanks(skeleton(normalized(name, icu::Normalizer2::getNFKCCasefoldInstance))),
          withoutBlanks(skeleton(normalized(name, icu::Normalizer2::getNFKCInstance)))};
}

bool isFreeName(Database& db, std::string_view name, Id userId) {
  const NameKeys keys = nameKeys(name);
  // An equal key of either kind is enough to refuse. The user's own row is left out, so a change
  // of case or spacing alone is not stopped by their present name.
  return !keys.folded.empty() && !holdsReservedWord(keys.folded) &&
         !db.exists("SELECT 1 FROM users WHERE (name_key = ? OR name_key_cased = ?) AND id <> ?", keys.folded,
                    keys.cased, userId);
}

void storeNameKeys(Database& db, Id userId) {
  const auto name = db.first<std::string>("SELECT name FROM users WHERE id = ?", userId);
  const NameKeys keys = nameKeys(name.value_or(""));
  db.run("UPDATE users SET name_key = ?, name_key_cased = ? WHERE id = ?", keys.folded, keys.cased, userId);
}

void addNameKeys(Installation& installation) {
  for (const Id id : installation.db.all<Id>("SELECT id FROM users")) storeNameKeys(installation.db, id);
}

}  // namespace solvane::server
