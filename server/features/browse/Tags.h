#pragma once

#include <string_view>

#include "core/Database.h"

namespace solvane::server {

/// The tag of that name, which is added to the shared list if it is new.
Id tagNamed(Database& db, std::string_view name);

/// Puts a tag into a slot (from 1) of a work; tag 0 empties the slot. Only the author can change a locked slot.
void setTag(Database& db, Id workId, int slot, Id tagId, bool locked);

/// All ten slots of a work as its detail lists them, the empty ones too.
FormVars tagSlots(Database& db, Id workId);

}  // namespace solvane::server
