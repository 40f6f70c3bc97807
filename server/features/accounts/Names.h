#pragma once

#include <string>
#include <string_view>

#include "core/Feature.h"

/// Names are compared as a reader sees them, so that no name can pass for another or for a reserved word.
namespace solvane::server {

/// Words that no typed name may hold: the first marks a guest's name.
inline constexpr std::string_view kGuestName = "ゲスト";
inline constexpr std::string_view kAdminName = "管理人";

/// A name as a reader sees it: normalised, without spaces and blanks, and with each character that looks like others
/// replaced by the one that stands for them all. Names that a reader could take for one another share a key.
struct NameKeys {
  /// With the case folded. Empty for a name of blanks alone.
  std::string folded;
  /// With the case kept, for the capitals that look like those of another script while their small letters do not.
  std::string cased;
};

NameKeys nameKeys(std::string_view name);

/// Whether a user may take the name as a new one: it is not blank, and neither holds a reserved word nor passes for
/// the name of another user.
bool isFreeName(Database& db, std::string_view name, Id userId);

/// Keeps the keys of the user's name beside it; called whenever the name changes.
void storeNameKeys(Database& db, Id userId);

/// Names that were taken before they were compared so may share keys: an account keeps its name, so keys are not
/// unique.
inline constexpr const char* kNameKeyColumns = R"sql(
  ALTER TABLE users ADD COLUMN name_key TEXT NOT NULL DEFAULT '';
  ALTER TABLE users ADD COLUMN name_key_cased TEXT NOT NULL DEFAULT '';
  CREATE INDEX users_by_name_key ON users (name_key);
  CREATE INDEX users_by_name_key_cased ON users (name_key_cased);
)sql";
void addNameKeys(Installation& installation);

}  // namespace solvane::server
