#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/Rules.h"
#include "core/Server.h"
#include "http/Reception.h"

namespace solvane::server {

class Connection;

/// What a connection needs of the listener that accepted it. All of it is called on the listener's own thread.
struct ConnectionHost {
  using Clock = std::chrono::steady_clock;
  using Reply = std::function<void(Server::Response)>;

  std::function<Clock::time_point()> clock;
  Clock::duration requestTime;
  /// Has a worker answer the request, and hands the answer to `reply` on the listener's thread.
  std::function<void(Arrival, Reply)> answer;
  /// Called once the connection is closed.
  std::function<void(const Connection&)> forget;
  /// Once it is, a connection closes as soon as it has sent its reply.
  bool stopping = false;
};

/// One connection, from accept to close: it reads one request, hands it to a worker once it has arrived whole, sends
/// the answer, and closes. Only the listener's thread touches it.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  using Clock = ConnectionHost::Clock;
  /// Of the request line and the headers; the app sends a few hundred bytes.
  static constexpr std::uint32_t kMaxHeadBytes = 64 * 1024;
  /// The most memory that one connection holds, with a request as long as may be.
  static constexpr std::size_t kMostHeld = kMaxHeadBytes + rules::kMaxBodyBytes + 16 * 1024;

  Connection(boost::asio::ip::tcp::socket socket, ConnectionHost& host, std::uint64_t serial);

  void start();
  /// Tells the client that there is no room for it, and closes once it has sent that.
  void refuse();
  /// Ends it by its deadline, telling the client so when it has sent part of a request.
  void expire();
  void close();

  /// Whether it waits on its client, for a whole request or for the client to close.
  bool waitsOnClient() const { return stage_ == Stage::reading || stage_ == Stage::lingering; }
  /// Not a byte of a request yet, read or waiting to be.
  bool hasSentNothing() const;
  /// Its reply has gone, and it waits for the client to close.
  bool isLingering() const { return stage_ == Stage::lingering; }
  Clock::time_point deadline() const { return deadline_; }
  /// In the order of accepting.
  std::uint64_t serial() const { return serial_; }

 private:
  enum class Stage { reading, answering, writing, lingering, closed };

  void onHead(boost::system::error_code failure);
  /// Tells a client that waits to send its body to go on.
  void goOn();
  void readBody();
  void onRead(boost::system::error_code failure);
  Arrival arrival(bool bodyTooLong);
  void send(Server::Response answer);
  void linger();
  void drain();

  boost::asio::ip::tcp::socket socket_;
  ConnectionHost& host_;
  std::uint64_t serial_;
  Stage stage_ = Stage::reading;
  Clock::time_point deadline_;
  bool expired_ = false;
  boost::beast::flat_buffer buffer_;
  boost::beast::http::request_parser<boost::beast::http::string_body> parser_;
  boost::beast::http::response<boost::beast::http::string_body> response_;
};

}  // namespace solvane::server
