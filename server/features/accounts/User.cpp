/*
 * Reads players and changes their experience and coins. Each change of balance goes through
 * bookCoins, which writes a history entry with the same signed amount. Nothing is cached: userOf
 * queries the database at each call, so it sees earlier writes of the same request.
 */
#include "features/accounts/User.h"

#include "core/Rules.h"

namespace solvane::server {
namespace {

void bookCoins(Request& request, int amount, std::string_view reason) {
  request.db.run("UPDATE users SET coins = coins + ? WHERE id = ?", amount, request.userId);
  request.db.run("INSERT INTO coin_entries (user_id, amount, reason, created_at) VALUES (?, ?, ?, ?)", request.userId,
                 amount, reason, request.now);
}

}  // namespace

std::optional<User> findPlayer(Database& db, Id id) {
  const auto row = db.first<std::string, int, int, int, int>(
      "SELECT name, experience, coins, lights, extra_slots FROM users WHERE id = ?", id);
  if (!row || id == kHouseAuthor) return std::nullopt;
  const auto& [name, experience, coins, lights, extraSlots] = *row;
  // The level is worked out from experience at each read, so grantExperience has no level to
  // update.
  return User{id, name, experience, rules::levelAt(experience), coins, lights, extraSlots};
}

User userOf(const Request& request) {
  return required(findPlayer(request.db, request.userId), Refusal::UnknownSession);
}

void requireEventLevel(const Request& request) {
  require(userOf(request).level >= rules::kEventLevel, Refusal::NotAllowed);
}

void grantExperience(Request& request, int amount) {
  request.db.run("UPDATE users SET experience = experience + ? WHERE id = ?", amount, request.userId);
}

void grantCoins(Request& request, int amount, std::string_view reason) { bookCoins(request, amount, reason); }

bool chargeCoins(Request& request, int price, std::string_view reason) {
  // With 30 coins, a price of 30 books -30 and leaves 0, while 31 returns before anything is
  // written.
  if (userOf(request).coins < price) return false;
  bookCoins(request, -price, reason);
  return true;
}

FormVars remainingCoins(const Request& request) {
  // Call this after the charge, since it reports the balance as it stands now.
  const int coins = userOf(request).coins;
  return {{"remaindCoin", coins}, {"tc", coins}};
}

}  // namespace solvane::server
