#include "features/accounts/Credentials.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

#include "core/Rules.h"

namespace solvane::server {
namespace {

using Bytes = std::array<unsigned char, 32>;

void startSodium() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium did not start");
}

std::string hex(const Bytes& bytes) {
  std::array<char, 2 * sizeof(Bytes) + 1> text{};
  return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

/// A key is too random to be guessed, so a fast hash hides it well enough.
std::string hashKey(std::string_view key) {
  startSodium();
  Bytes hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(key.data()), key.size(), nullptr,
                     0);
  return hex(hash);
}

}  // namespace

std::string hashPassword(std::string_view password) {
  startSodium();
  std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
  if (crypto_pwhash_argon2id_str(hash.data(), password.data(), password.size(), rules::kHashPasses,
                                 rules::kHashMemory) != 0) {
    throw std::runtime_error("no memory to hash a password");
  }
  return hash.data();
}

bool passwordMatches(const std::string& hash, std::string_view password) {
  startSodium();
  return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string openSession(Database& db, Id userId) {
  startSodium();
  Bytes random{};
  randombytes_buf(random.data(), random.size());
  std::string key = hex(random);
  const Id serial =
      db.first<Id>("SELECT ifnull(max(serial), 0) + 1 FROM sessions WHERE user_id = ?", userId).value_or(1);
  db.run("INSERT INTO sessions (key_hash, user_id, serial) VALUES (?, ?, ?)", hashKey(key), userId, serial);
  // A range of the account's index. Picking the newest in a subquery instead took tens of milliseconds now and then,
  // while every other request waited for its turn. Those opened before sessions were numbered have 0, and go once as
  // many have been opened since.
  db.run("DELETE FROM sessions WHERE user_id = ? AND serial <= ?", userId,
         serial - static_cast<Id>(rules::kSessionsPerAccount));
  return key;
}

std::optional<Id> sessionOwner(Database& db, std::string_view key) {
  return db.first<Id>("SELECT user_id FROM sessions WHERE key_hash = ?", hashKey(key));
}

void endOtherSessions(Database& db, Id userId, std::string_view keptKey) {
  db.run("DELETE FROM sessions WHERE user_id = ? AND key_hash <> ?", userId, hashKey(keptKey));
}

}  // namespace solvane::server
