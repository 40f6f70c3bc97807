#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Request.h"

namespace solvane::server {

/// The author of the starter works: a name that nobody can log in to. An author's code is the user's id.
constexpr Id kHouseAuthor = 1;

struct User {
  Id id;
  std::string name;
  int experience;
  int level;
  int coins;
  int lights;
  /// Creation slots bought beyond the free ones.
  int extraSlots;
};

/// A player, that is, any user but the house author.
std::optional<User> findPlayer(Database& db, Id id);
/// Who sent the request, as the database holds them at this moment.
User userOf(const Request& request);
/// Refuses a sender to whom the events are not open yet.
void requireEventLevel(const Request& request);

void grantExperience(Request& request, int amount);

/// The only two ways to change a balance. The reason is a line of the coin history, in Japanese.
void grantCoins(Request& request, int amount, std::string_view reason);
/// False, and nothing is charged, when the balance is too low.
[[nodiscard]] bool chargeCoins(Request& request, int price, std::string_view reason);
/// The balance for the reply of a paid check or a festival's start: under their own key and under `tc`, which every
/// reply that changes the balance carries.
FormVars remainingCoins(const Request& request);

}  // namespace solvane::server
