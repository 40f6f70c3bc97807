#pragma once

#include <memory>
#include <string>
#include <thread>

#include "core/Server.h"

namespace httplib {
class Server;
}

namespace solvane::server {

/// Carries HTTP requests from a loopback port to a `Server`, on threads of its own, for as long as it lives.
class HttpListener {
 public:
  /// Port 0 picks a free one. Throws when the port cannot be had.
  HttpListener(Server& server, int port);
  /// Finishes the requests that are under way.
  ~HttpListener();

  std::string baseAddress() const;

 private:
  std::unique_ptr<httplib::Server> http_;
  int port_;
  std::thread thread_;
};

}  // namespace solvane::server
