#include "core/Server.h"

#include <array>
#include <iostream>
#include <limits>
#include <mutex>
#include <random>
#include <stdexcept>

#include "core/OpenedFile.h"
#include "core/Rules.h"
#include "core/Schema.h"
#include "features/Features.h"
#include "features/accounts/Credentials.h"
#include "features/pages/Html.h"
#include "util/PrivateFiles.h"

namespace solvane::server {
namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;
constexpr int kServerError = 500;

Server::Response formResponse(const FormVars& reply) {
  return {kOk, "application/x-www-form-urlencoded", reply.encode()};
}

Server::Response htmlResponse(int status, std::string html) {
  return {status, "text/html; charset=utf-8", std::move(html)};
}

Server::Response errorPage(int status, std::string_view message) {
  return htmlResponse(status, html::document("ページを表示できません", html::paragraph(message)));
}

/// The app takes an error status for no reply at all, so its errors travel in a successful response.
Server::Response errorReply(Refusal refusal) { return formResponse({{"error", static_cast<int>(refusal)}}); }

Server::Response refusalPage(Refusal refusal) {
  if (refusal == Refusal::BadRequest) return errorPage(kBadRequest, "アプリのボタンから開き直してください。");
  return errorPage(kForbidden, "アプリでログインしてから開き直してください。");
}

/// What the pattern's "*" stands for in the path; nothing when they do not match.
std::optional<std::string_view> match(std::string_view pattern, std::string_view path) {
  const bool open = pattern.ends_with('*');
  if (open) pattern.remove_suffix(1);
  if (open ? !path.starts_with(pattern) : path != pattern) return std::nullopt;
  return path.substr(pattern.size());
}

/// What SQLite keeps beside the database. It gives each the modes of the database when it makes one.
constexpr std::array<std::string_view, 3> kJournalSuffixes{"-wal", "-shm", "-journal"};

/// The database holds password hashes and coin histories, so the folder and its files are the owner's alone. Those
/// that others could only read, as an earlier version left them, are closed. One that others could have written to
/// stops the server rather than being closed behind them: a planted database could hold any hash or balance.
std::filesystem::path databaseIn(const std::filesystem::path& dataDir) {
  namespace fs = std::filesystem;
  requireOwnersAlone(dataDir);
  makePrivateFolder(dataDir);
  const fs::path database = dataDir / Server::kDatabaseFile;
  requireOwnersAlone(database);
  makePrivateFile(database, IfMissing::Create);
  for (const std::string_view suffix : kJournalSuffixes) {
    const fs::path journal = database.string() + std::string(suffix);
    requireOwnersAlone(journal);
    makePrivateFile(journal, IfMissing::Leave);
  }
  return database;
}

/// A number that tells this start of the server from the others that used the same database.
std::int64_t newServerStart() {
  std::random_device random;
  std::uniform_int_distribution<std::int64_t> starts(1, std::numeric_limits<std::int64_t>::max());
  return starts(random);
}

/// Why the server is unusable; told in each refusal that it causes.
struct Unusable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace

struct Server::State {
  State(const std::filesystem::path& dataDir, Options given)
      : options(std::move(given)),
        databasePath(databaseIn(dataDir)),
        db(databasePath, options.busyWait),
        file(databasePath) {}

  Response serve(const Route& route, std::string_view pathTail, std::string_view query, std::string_view body) {
    const bool isPage = std::holds_alternative<PageHandler>(route.handler);
    try {
      require(body.size() <= rules::kMaxBodyBytes);
      FormVars form = required(FormVars::parse(body));
      if (isPage) form.merge(FormVars::parse(query).value_or(FormVars()));
      return transact(route, pathTail, std::move(form));
    } catch (Refusal refusal) {
      return isPage ? refusalPage(refusal) : errorReply(refusal);
    } catch (const std::exception& failure) {
      std::cerr << "solvane-server: " << route.path << " failed: " << failure.what() << '\n';
      return isPage ? errorPage(kServerError, "サーバーでエラーが起きました。") : errorReply(Refusal::BadRequest);
    }
  }

  Response transact(const Route& route, std::string_view pathTail, FormVars form) {
    std::optional<SlowWork::HashPlace> hashPlace;
    if (route.hashing == Hashing::Passwords) hashPlace.emplace(required(slowWork.hashPlace(), Refusal::Busy));
    Transaction transaction(db, turn);
    Request request{
        db, transaction, options.clock(), {serverStart, options.steadyClock()}, std::move(form), std::string(pathTail)};
    request.searchNodes = options.searchNodes;
    request.slowWork = &slowWork;
    request.hashPlace = hashPlace ? &*hashPlace : nullptr;
    if (route.access == Access::LoggedIn) {
      request.sessionKey = request.form.get("session_key");
      request.userId = required(sessionOwner(db, *request.sessionKey), Refusal::UnknownSession);
    }
    const auto* page = std::get_if<PageHandler>(&route.handler);
    Response response =
        page ? htmlResponse(kOk, (*page)(request)) : formResponse(std::get<Handler>(route.handler)(request));
    transaction.commit();
    requireUsable();
    return response;
  }

  /// Looked at after the commit, so that what was written is acknowledged only once it is known to be where the next
  /// start will find it. Any request is looked at, since a reply may tell of what an earlier one wrote.
  void requireUsable() {
    const std::scoped_lock lock(unusableGuard);
    if (!unusable) {
      const std::optional<std::string> change = file.change();
      if (!change) return;
      unusable = "the database " + *change + " while the server ran, so it can keep nothing more";
      if (options.whenUnusable) options.whenUnusable();
    }
    throw Unusable(*unusable);
  }

  const Options options;
  const std::vector<Feature> features = allFeatures();
  const std::int64_t serverStart = newServerStart();
  const std::filesystem::path databasePath;
  Database db;
  const OpenedFile file;
  std::mutex turn;
  mutable std::mutex unusableGuard;
  std::optional<std::string> unusable;
  SlowWork slowWork{options.slowWork};
};

Server::Server(const std::filesystem::path& dataDir, Options options)
    : state_(std::make_unique<State>(dataDir, std::move(options))) {
  Transaction transaction(state_->db, state_->turn);
  Installation installation{state_->db, state_->options.clock(), state_->options};
  migrate(installation, state_->features);
  transaction.commit();
}

Server::~Server() = default;

Server::Found Server::find(std::string_view target) const {
  const std::string_view path = target.substr(0, target.find('?'));
  if (!path.starts_with(kBasePath)) return {};
  const std::string_view belowBase = path.substr(kBasePath.size());
  for (const Feature& feature : state_->features) {
    for (const Route& route : feature.routes) {
      if (const auto pathTail = match(route.path, belowBase)) return {&route, *pathTail};
    }
  }
  return {};
}

bool Server::servesPage(std::string_view target) const {
  const Found found = find(target);
  return found.route && std::holds_alternative<PageHandler>(found.route->handler);
}

std::optional<Server::Response> Server::refuseMethod(std::string_view method, const Found& found) const {
  if (!found.route) return errorPage(kNotFound, "お探しのページは見つかりませんでした。");
  const bool isPage = std::holds_alternative<PageHandler>(found.route->handler);
  if (method == "POST" || (isPage && (method == "GET" || method == "HEAD"))) return std::nullopt;
  Response refusal = errorPage(kMethodNotAllowed, isPage ? "このページは、リンクかフォームから開いてください。"
                                                         : "このアドレスはアプリ専用です。");
  refusal.allow = isPage ? "GET, HEAD, POST" : "POST";
  return refusal;
}

void Server::stopSlowWork() { state_->slowWork.stop(); }

int Server::mostWaiting() const { return state_->slowWork.mostWaiting(); }

std::optional<std::string> Server::unusable() const {
  const std::scoped_lock lock(state_->unusableGuard);
  return state_->unusable;
}

Server::Response Server::handle(std::string_view method, std::string_view target, std::string_view body) {
  const std::string_view path = target.substr(0, target.find('?'));
  const std::string_view query = target.substr(std::min(path.size() + 1, target.size()));
  const Found found = find(target);
  if (auto refusal = refuseMethod(method, found)) return std::move(*refusal);
  return state_->serve(*found.route, found.pathTail, query, body);
}

Server::Response Server::refuseLongBody(std::string_view method, std::string_view target) const {
  const Found found = find(target);
  if (auto refusal = refuseMethod(method, found)) return std::move(*refusal);
  const bool isPage = std::holds_alternative<PageHandler>(found.route->handler);
  return isPage ? refusalPage(Refusal::BadRequest) : errorReply(Refusal::BadRequest);
}

}  // namespace solvane::server
