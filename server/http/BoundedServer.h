#pragma once

#include <httplib.h>

#include "http/HttpListener.h"

namespace solvane::server {

/// The library's server, with room for many connections. It serves one request on each, which must arrive whole
/// before its deadline and within its size, so that a slow or oversized one holds a thread only briefly.
class BoundedServer : public httplib::Server {
 public:
  explicit BoundedServer(HttpListener::Options options);

  /// Call it once the port is bound.
  void letManyWait();

 private:
  bool process_and_close_socket(socket_t socket) override;

  HttpListener::Options options_;
};

}  // namespace solvane::server
