// Guests, registration, login and the change of name and password.

#include <algorithm>

#include "core/Feature.h"
#include "core/Rules.h"
#include "features/accounts/Credentials.h"
#include "features/accounts/LoginFailures.h"
#include "features/accounts/Names.h"
#include "features/accounts/User.h"
#include "features/home/Profile.h"
#include "util/Text.h"

namespace solvane::server {
namespace {

constexpr const char* kTables = R"sql(
  CREATE TABLE users (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    password_hash TEXT,  -- none for a guest
    introduction TEXT NOT NULL DEFAULT '',
    experience INTEGER NOT NULL DEFAULT 0,
    coins INTEGER NOT NULL DEFAULT 0 CHECK (coins >= 0),
    lights INTEGER NOT NULL DEFAULT 0 CHECK (lights >= 0),
    extra_slots INTEGER NOT NULL DEFAULT 0
  ) STRICT;

  CREATE TABLE sessions (
    key_hash TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users
  ) STRICT, WITHOUT ROWID;

  CREATE TABLE coin_entries (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users,
    amount INTEGER NOT NULL,
    reason TEXT NOT NULL,
    created_at INTEGER NOT NULL
  ) STRICT;
  CREATE INDEX coin_entries_by_user ON coin_entries (user_id);
)sql";

enum class LoginCode { RegistrationRefused = 1, Done = 2, NameRefused = 3, NameIsNew = 4 };

/// Sent in place of a session key to ask for a guest account.
constexpr std::string_view kNewGuestKey = "1";

/// Counted as the app's form counts: a character beyond the basic plane is two.
bool hasCredentialLength(std::string_view text) {
  const auto startsWideCharacter = [](unsigned char byte) { return byte >= 0xF0; };
  const std::size_t units = characterCount(text) + std::ranges::count_if(text, startsWideCharacter);
  return units >= rules::kMinCredentialLength && units <= rules::kMaxCredentialLength;
}

/// The name and the password that were typed into the form.
struct Entry {
  explicit Entry(const Request& request)
      : name(request.text("name", rules::kMaxBodyBytes)), password(request.text("pass", rules::kMaxBodyBytes)) {}

  bool acceptable() const {
    const auto holds = [this](std::string_view word) { return name.find(word) != std::string::npos; };
    // An invisible character would let one name pass for another, or for a reserved one.
    return hasCredentialLength(name) && hasCredentialLength(password) && !holds(kGuestName) && !holds(kAdminName) &&
           !hasInvisibleCharacter(name);
  }

  std::string name;
  std::string password;
};

FormVars replyWith(LoginCode code) { return {{"lc", static_cast<int>(code)}}; }

FormVars loggedIn(Request& request, std::string_view key, std::string_view password) {
  FormVars reply = replyWith(LoginCode::Done);
  reply.merge(userRecord(request));
  reply.set("key", key);
  reply.setText("pass", password);
  return reply;
}

/// Makes a guest the sender of the request and returns its key.
std::string admitGuest(Request& request) {
  const Id id = request.db.count("SELECT max(id) FROM users") + 1;
  const std::string name = std::string(kGuestName) + std::to_string(id - kHouseAuthor);
  request.userId = request.db.insert("INSERT INTO users (id, name) VALUES (?, ?)", id, name);
  storeNameKeys(request.db, id);
  grantCoins(request, rules::kStartingCoins, "はじめてのログイン");
  return openSession(request.db, id);
}

/// The sender keeps the present name as it is, while a new one must be free as a reader sees it.
bool mayBearName(Request& request, const Entry& entry) {
  return request.db.exists("SELECT 1 FROM users WHERE id = ? AND name = ?", request.userId, entry.name) ||
         isFreeName(request.db, entry.name, request.userId);
}

/// The hash for the entry's password, unless the entry is unacceptable or its name is not the sender's to bear.
std::optional<std::string> prepareNaming(Request& request, const Entry& entry) {
  if (!entry.acceptable() || !mayBearName(request, entry)) return std::nullopt;
  std::string hash = request.hash([&] { return hashPassword(entry.password); });
  // Another user may have taken the name meanwhile.
  if (!mayBearName(request, entry)) return std::nullopt;
  return hash;
}

void giveName(Request& request, const Entry& entry, std::string_view hash) {
  request.db.run("UPDATE users SET name = ?, password_hash = ? WHERE id = ?", entry.name, hash, request.userId);
  storeNameKeys(request.db, request.userId);
}

FormVars loginJudge(Request& request) {
  const std::string& key = request.form.get("session_key");
  if (key == kNewGuestKey) return loggedIn(request, admitGuest(request), "");
  request.userId = required(sessionOwner(request.db, key), Refusal::UnknownSession);
  return loggedIn(request, key, "");
}

struct Account {
  Id id;
  std::string passwordHash;
};

/// The account that bears the entry's name and has a password.
std::optional<Account> accountNamed(Request& request, const Entry& entry) {
  const auto account = request.db.first<Id, std::string>(
      "SELECT id, password_hash FROM users WHERE name = ? AND password_hash IS NOT NULL", entry.name);
  if (!account) return std::nullopt;
  return Account{std::get<0>(*account), std::get<1>(*account)};
}

/// Whether the account still has the password hash that was read before the turn was given away.
bool keepsHash(Request& request, const Account& account) {
  return request.db.exists("SELECT 1 FROM users WHERE id = ? AND password_hash = ?", account.id, account.passwordHash);
}

/// Logs the sender in to the account if the entry's password is its own. A wrong one counts toward the account's
/// limit of failures, and so does the one that was right until the password changed while it was checked.
std::optional<FormVars> logInTo(Request& request, const Account& account, const Entry& entry) {
  if (refusesLogins(request.db, account.id, request.now)) {
    redateLoginFailures(request.db, account.id, request.now);
    return std::nullopt;
  }
  const bool matches = request.hash([&] { return passwordMatches(account.passwordHash, entry.password); }) &&
                       keepsHash(request, account);
  if (!matches) recordLoginFailure(request.db, account.id, request.now);
  // Other guesses may have failed while this one was checked.
  if (!matches || refusesLogins(request.db, account.id, request.now)) return std::nullopt;

  forgetLoginFailures(request.db, account.id);
  request.userId = account.id;
  return loggedIn(request, openSession(request.db, request.userId), entry.password);
}

FormVars login(Request& request) {
  const Entry entry(request);
  if (!entry.acceptable()) return replyWith(LoginCode::NameRefused);

  const auto account = accountNamed(request, entry);
  if (!account) {
    // Offered for registration only when it would be accepted there.
    if (!isFreeName(request.db, entry.name, request.userId)) return replyWith(LoginCode::NameRefused);
    FormVars reply = replyWith(LoginCode::NameIsNew);
    reply.setText("name", entry.name);
    reply.setText("pass", entry.password);
    return reply;
  }
  return logInTo(request, *account, entry).value_or(replyWith(LoginCode::NameRefused));
}

/// A guest who registers keeps the record; anyone else gets a new account. A registration whose reply was lost comes
/// again for a name that it took, and whoever knows that account's password may log in anyway, so it does.
FormVars regist(Request& request) {
  const Entry entry(request);
  if (const auto account = entry.acceptable() ? accountNamed(request, entry) : std::nullopt) {
    return logInTo(request, *account, entry).value_or(replyWith(LoginCode::RegistrationRefused));
  }
  const auto hash = prepareNaming(request, entry);
  if (!hash) return replyWith(LoginCode::RegistrationRefused);

  std::string key = request.form.get("session_key");
  const auto sender = sessionOwner(request.db, key);
  if (sender && request.db.exists("SELECT 1 FROM users WHERE id = ? AND password_hash IS NULL", *sender)) {
    request.userId = *sender;
  } else {
    key = admitGuest(request);
  }
  giveName(request, entry, *hash);
  return loggedIn(request, key, entry.password);
}

/// Whether the entry's password differs from the sender's present one. A guest has none.
bool changesPassword(Request& request, const Entry& entry) {
  const auto present = request.db.first<std::string>("SELECT password_hash FROM users WHERE id = ?", request.userId);
  if (!present || present->empty()) return true;
  return !request.hash([&] { return passwordMatches(*present, entry.password); });
}

FormVars update(Request& request) {
  const Entry entry(request);
  const auto hash = prepareNaming(request, entry);
  if (!hash) return replyWith(LoginCode::NameRefused);
  const bool newPassword = changesPassword(request, entry);
  giveName(request, entry, *hash);

  const std::string& key = request.form.get("session_key");
  // Whoever else holds a key to the account may have had the old password; the sender goes on with its own.
  if (newPassword) endOtherSessions(request.db, request.userId, key);
  return loggedIn(request, key, entry.password);
}

/// Numbers each account's sessions in the order in which they were opened. Those opened before count as the oldest.
constexpr const char* kSessionSerials = R"sql(
  ALTER TABLE sessions ADD COLUMN serial INTEGER NOT NULL DEFAULT 0;
  CREATE INDEX sessions_by_user ON sessions (user_id, serial);
)sql";

void addHouseAuthor(Installation& installation) {
  installation.db.run("INSERT INTO users (id, name, introduction) VALUES (?, 'Solvane', ?)", kHouseAuthor,
                      "アプリに最初から入っている作品の作者です。どの作品もプログラムで作り、"
                      "詰むことを探索で確かめてあります。やさしいものから順にどうぞ。");
}

}  // namespace

Feature accountFeature() {
  return {"accounts",
          {kTables, addHouseAuthor, kLoginFailuresTable, kNameKeyColumns, addNameKeys, kSessionSerials},
          {
              {"logins/loginJudge/", loginJudge, Access::Anyone},
              {"logins/login/", login, Access::Anyone, Hashing::Passwords},
              {"logins/regist/", regist, Access::Anyone, Hashing::Passwords},
              {"logins/update/", update, Access::LoggedIn, Hashing::Passwords},
          }};
}

}  // namespace solvane::server
