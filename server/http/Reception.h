#pragma once

#include <boost/beast/http/status.hpp>
#include <optional>
#include <string>

#include "core/Server.h"

namespace solvane::server {

/// The address that the server listens on.
inline constexpr const char* kLoopback = "127.0.0.1";

/// A request that has arrived whole, or whose body was refused unread for its length.
struct Arrival {
  std::string method;
  std::string target;
  std::string host;
  std::optional<std::string> origin;
  std::string contentType;
  std::string body;
  bool bodyTooLong = false;
};

/// A refusal of the socket's own, with a short text that says why.
Server::Response refusal(boost::beast::http::status status, std::string why);

/// Has the server answer a request of this machine's app or pages, and refuses any other.
Server::Response receive(Server& server, int port, const Arrival& request);

}  // namespace solvane::server
