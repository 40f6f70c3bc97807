#pragma once

#include <chrono>
#include <functional>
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
  struct Options {
    /// What the time of a request is measured by.
    std::function<std::chrono::steady_clock::time_point()> clock = std::chrono::steady_clock::now;
    /// A request that has not arrived whole by then is dropped, so that a slow one holds a thread no longer.
    std::chrono::milliseconds requestTime = std::chrono::seconds(2);
  };

  /// Port 0 picks a free one. Throws when the port cannot be had.
  HttpListener(Server& server, int port);
  HttpListener(Server& server, int port, Options options);
  /// Finishes the requests that are under way.
  ~HttpListener();

  std::string baseAddress() const;

 private:
  std::unique_ptr<httplib::Server> http_;
  int port_;
  std::thread thread_;
};

}  // namespace solvane::server
