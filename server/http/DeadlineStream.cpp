/*
 * Reads and writes one connected socket, with a limit on how long and how much it reads. A read is
 * served from a buffer, and only when that is empty does it wait for the socket and refill, which
 * checks the byte limit and the deadline. Writes bypass the buffer and wait a fixed time instead
 * of counting against the deadline.
 */
#include "http/DeadlineStream.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace solvane::server {
namespace {

/// How long a reply may wait for the client to take it.
constexpr int kWriteMilliseconds = 5000;

bool awaitSocket(socket_t socket, short events, int milliseconds) {
  pollfd watched{socket, events, 0};
  int ready = 0;
  do {
    ready = poll(&watched, 1, milliseconds);
  } while (ready < 0 && errno == EINTR);
  // A hang-up or socket error also counts as ready, so the recv or send that follows reports it.
  return ready > 0;
}

void describe(const sockaddr_storage& address, std::string& ip, int& port) {
  // Room for the longer IPv6 text. Zeroed, so any other family gives an empty ip and leaves port
  // as it was.
  std::array<char, INET6_ADDRSTRLEN> text{};
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
    port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
    port = ntohs(v6.sin6_port);
  }
  ip = text.data();
}

}  // namespace

bool DeadlineStream::awaitInput() const {
  for (;;) {
    // Rounded up, so that 0.3 ms left still waits 1 ms rather than counting as passed. A poll that
    // times out comes back here, since bounds_.clock may run apart from real time.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(bounds_.deadline - bounds_.clock());
    if (left.count() <= 0) return false;
    if (awaitSocket(socket_, POLLIN, static_cast<int>(left.count()))) return true;
  }
}

bool DeadlineStream::is_readable() const { return start_ < end_ || awaitInput(); }

bool DeadlineStream::is_writable() const { return awaitSocket(socket_, POLLOUT, kWriteMilliseconds); }

bool DeadlineStream::fill() {
  if (bytesRead_ >= bounds_.maxBytes || !awaitInput()) return false;
  // With maxBytes 5000 and 4096 already read, at most 904 more are taken.
  const std::size_t wanted = std::min(buffer_.size(), bounds_.maxBytes - bytesRead_);
  ssize_t received = 0;
  do {
    received = recv(socket_, buffer_.data(), wanted, 0);
  } while (received < 0 && errno == EINTR);
  // Zero means that the peer closed its side, which ends reading just as an error does.
  if (received <= 0) return false;
  bytesRead_ += received;
  start_ = 0;
  end_ = received;
  return true;
}

ssize_t DeadlineStream::read(char* data, size_t size) {
  if (start_ == end_ && !fill()) return -1;
  const std::size_t taken = std::min(size, end_ - start_);
  std::memcpy(data, buffer_.data() + start_, taken);
  start_ += taken;
  return static_cast<ssize_t>(taken);
}

ssize_t DeadlineStream::write(const char* data, size_t size) {
  if (!is_writable()) return -1;
  ssize_t sent = 0;
  do {
    // Without MSG_NOSIGNAL, a peer that has gone would raise SIGPIPE. Fewer bytes than size may go
    // out, and the count returned says how many.
    sent = send(socket_, data, size, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent;
}

void DeadlineStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) describe(address, ip, port);
}

void DeadlineStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) describe(address, ip, port);
}

}  // namespace solvane::server
