#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>

namespace solvane::server {

/// A connection as the HTTP library reads and writes it. What it reads must all arrive before one deadline and within
/// a number of bytes, however slowly it trickles in; after that every read fails, and the request with it.
class DeadlineStream : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;

  struct Bounds {
    /// What the deadline is measured by; the tests move it by hand.
    std::function<Clock::time_point()> clock;
    Clock::time_point deadline;
    std::size_t maxBytes;
  };

  DeadlineStream(socket_t socket, Bounds bounds) : socket_(socket), bounds_(std::move(bounds)) {}

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* data, size_t size) override;
  ssize_t write(const char* data, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return socket_; }

 private:
  /// Waits for something to read until the deadline. False when it passed first.
  bool awaitInput() const;
  bool fill();

  socket_t socket_;
  Bounds bounds_;
  std::size_t bytesRead_ = 0;
  // The library reads a request's head a byte at a time.
  std::array<char, 4096> buffer_{};
  std::size_t start_ = 0;
  std::size_t end_ = 0;
};

}  // namespace solvane::server
