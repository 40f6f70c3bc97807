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
#include <optional>
#include <string>

#include "core/Rules.h"
#include "core/Server.h"
#include "http/Reception.h"
#include "http/RequestParser.h"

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
/// the answer, and closes. Only the listener's thread touches it. Whatever fails or throws for it ends it alone.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  using Clock = ConnectionHost::Clock;
  /// Of the request line and the headers; the app sends a few hundred bytes. So too of what is held unread at once,
  /// which bounds the framing of a chunked body: a line of a chunk, and the trailers.
  static constexpr std::uint32_t kMaxHeadBytes = 64 * 1024;
  /// Kept for a reply, most of which are far shorter.
  static constexpr std::size_t kReplyRoom = 16 * 1024;
  /// The most memory that one connection holds, with a request as long as may be: its unread bytes, the fields of
  /// its head and of its trailers with their bookkeeping, its body, and its reply.
  static constexpr std::size_t kMostHeld = 3 * kMaxHeadBytes +
                                           RequestParser::kMostFields * RequestParser::kFieldBookkeeping +
                                           rules::kMaxBodyBytes + kReplyRoom;

  Connection(boost::asio::ip::tcp::socket socket, ConnectionHost& host, std::uint64_t serial);

  void start();
  /// Tells the client that there is no room for it, and closes once it has sent that.
  void refuse();
  /// Ends it now, by its deadline or for room, telling the client so when it has sent part of a request.
  void expire();
  void close();

  /// Whether it waits on its client, for a whole request or for the client to close.
  bool waitsOnClient() const { return stage_ == Stage::reading || stage_ == Stage::lingering; }
  /// Whether it waits on its client and is not being ended already, so that it could be ended for room.
  bool mayGiveWay() const { return waitsOnClient() && !expired_; }
  /// Whether it is being ended, for room or by its deadline, and only tells its client so before it closes.
  bool isEnding() const { return expired_; }
  /// Whether it may be ended for room now: it may give way, and has nothing from its client that is still unread.
  bool givesWay() const;
  /// When, for room, it counts as silent from: when its client last sent a byte of a request, or it was accepted, or
  /// its reply went. A request that has begun is given a moment longer, as its body may come a moment after its head.
  Clock::time_point silentSince() const;
  Clock::time_point deadline() const { return deadline_; }
  /// In the order of accepting.
  std::uint64_t serial() const { return serial_; }
  /// The memory that it holds or may yet hold: while its request arrives, as much as the longest request could;
  /// once that has arrived, or it is being ended, what it has, with room for its reply.
  std::size_t held() const;

 private:
  enum class Stage { reading, answering, writing, lingering, closed };
  struct Head {
    std::string method;
    std::string target;
    std::string host;
    std::optional<std::string> origin;
    std::string contentType;
  };

  /// Runs one step of the connection; a step that throws ends this connection, with a 400 while it still reads.
  template <class Step>
  void guard(Step&& step) noexcept;
  void fail() noexcept;
  void read();
  void onBytes(boost::system::error_code failure, std::size_t bytes);
  /// Hands the unread bytes to the parser, and goes on as far as they take it.
  void parse();
  /// Keeps what the head says, unless it is refused.
  bool takeHead();
  /// Tells a client that waits to send its body to go on.
  void goOn();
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
  Clock::time_point heardAt_;
  bool expired_ = false;
  /// It asked to be told to go on before it sends its body, and has not been yet.
  bool waitsToSend_ = false;
  /// The bytes of the request that arrived: its head's fields with their bookkeeping, and its body.
  std::size_t arrivedBytes_ = 0;
  /// As the head came: trailers have no say.
  std::optional<Head> head_;
  boost::beast::flat_buffer buffer_{kMaxHeadBytes};
  RequestParser parser_;
  boost::beast::http::response<boost::beast::http::string_body> response_;
};

}  // namespace solvane::server
