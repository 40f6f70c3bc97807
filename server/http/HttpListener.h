#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "core/Rules.h"
#include "core/Server.h"
#include "http/Capacity.h"

namespace solvane::server {

/// Carries HTTP requests from a loopback port to a `Server`, on threads of its own, for as long as it lives. One
/// thread waits on every connection; a request goes to a worker only once it has arrived whole.
class HttpListener {
 public:
  struct Options {
    /// What the time of a request is measured by.
    std::function<std::chrono::steady_clock::time_point()> clock = std::chrono::steady_clock::now;
    /// A request that has not arrived whole this long after its connection was accepted is dropped.
    std::chrono::milliseconds requestTime = std::chrono::seconds(2);
    /// Open at most at once, and the memory that they may hold together (`Connection::held`). A new connection
    /// beyond either ends the one that has been silent longest of those that wait on their clients, as many as it
    /// takes; when every one has a request under way, it is refused.
    int connections = connectionCapacity();
    std::size_t memory = rules::kConnectionsMemory;
  };

  /// Port 0 picks a free one. Throws when the port cannot be had.
  HttpListener(Server& server, int port);
  HttpListener(Server& server, int port, Options options);
  /// Takes in nothing more, drops the connections whose requests have not arrived whole, and returns once the others
  /// have their replies.
  ~HttpListener();

  std::string baseAddress() const;

 private:
  class Loop;
  std::unique_ptr<Loop> loop_;
};

}  // namespace solvane::server
