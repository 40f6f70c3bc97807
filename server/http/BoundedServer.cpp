#include "http/BoundedServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include "core/Rules.h"
#include "http/DeadlineStream.h"

namespace solvane::server {
namespace {

/// Far more than the app opens at once, so that a few slow connections leave room for the rest. Searches take a few.
constexpr std::size_t kWorkers = 32;
/// Of the request line and the headers; the app sends a few hundred bytes.
constexpr std::size_t kMaxHeadBytes = 64 * 1024;
/// Of a body over the limit, the server needs only the start to refuse it.
constexpr std::size_t kMaxRequestBytes = kMaxHeadBytes + rules::kMaxBodyBytes + CPPHTTPLIB_RECV_BUFSIZ;

}  // namespace

BoundedServer::BoundedServer(HttpListener::Options options) : options_(std::move(options)) {
  // The library's interface leaves no other way than a bare pointer, which it owns.
  new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
}

// The library lets only five connections wait to be accepted, and the next has to try again a second later.
void BoundedServer::letManyWait() { ::listen(svr_sock_, SOMAXCONN); }

bool BoundedServer::process_and_close_socket(socket_t socket) {
  DeadlineStream stream(socket, {options_.clock, options_.clock() + options_.requestTime, kMaxRequestBytes});
  bool closed = true;
  const bool served = process_request(stream, true, closed, nullptr);
  shutdown(socket, SHUT_RDWR);
  close(socket);
  return served;
}

}  // namespace solvane::server
