#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Request.h"
#include "core/Server.h"

namespace solvane::server {

/// Answers a POST of the app with form variables.
using Handler = FormVars (*)(Request&);
/// Answers a browser or a web view with HTML. Its form also holds the query.
using PageHandler = std::string (*)(Request&);

enum class Access { LoggedIn, Anyone };

/// Whether a route may hash a password. One that does takes its place among the hashes before it touches the
/// database, and is refused at once when there is none.
enum class Hashing { None, Passwords };

struct Route {
  /// Below the base path. A "*" at the end stands for any text.
  std::string_view path;
  std::variant<Handler, PageHandler> handler;
  Access access = Access::LoggedIn;
  Hashing hashing = Hashing::None;
};

/// What a step that fills in starter data works with.
struct Installation {
  Database& db;
  Time now;
  const Server::Options& options;
};

/// An SQL script or a function. It runs once in the life of a database.
using Migration = std::variant<const char*, void (*)(Installation&)>;

/// A group of routes and the tables that it brings.
struct Feature {
  /// The database remembers under this name how many of the migrations it has had. So a change is a new migration
  /// at the end, never an edit of one that was released.
  std::string_view name;
  std::vector<Migration> migrations;
  std::vector<Route> routes;
};

}  // namespace solvane::server
