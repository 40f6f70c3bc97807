#pragma once

#include <optional>
#include <string>

#include "stage/Device.h"

namespace solvane::OrvoUtil {

std::string getSessionKeyFromX(const Store& store);
/// False when the key could not be stored.
bool setSessionKeyFromX(Store& store, std::string_view key);
void clearSessionKey(Store& store);
/// False for the texts that stand for no key.
bool isSessionKey(std::string_view key);

bool isGuestName(std::string_view name);
/// What is wrong with a typed name and password, if anything.
std::optional<std::string> getFormError(std::string_view name, std::string_view password);

/// The cache-buster of a request.
int r(Random& random);

}  // namespace solvane::OrvoUtil
