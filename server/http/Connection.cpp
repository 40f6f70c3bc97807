#include "http/Connection.h"

#include <boost/asio/write.hpp>
#include <boost/beast/core/read_size.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/write.hpp>
#include <exception>
#include <utility>

#include "core/Rules.h"

namespace solvane::server {
namespace {

namespace http = boost::beast::http;
using boost::asio::ip::tcp;
using boost::system::error_code;

/// Read from the socket at a time.
constexpr std::size_t kReadBytes = 16 * 1024;
/// How long a reply may wait for the client to take it.
constexpr auto kWriteTime = std::chrono::seconds(5);
/// How long the client may go on sending after its reply, before it closes.
constexpr auto kLingerTime = std::chrono::seconds(2);
/// Of what a client still sends then, read at a time and thrown away.
constexpr std::size_t kDrainBytes = 64 * 1024;
/// How much longer than one that has sent nothing a begun request may be silent before it gives way for room.
constexpr auto kBegunGrace = std::chrono::milliseconds(500);
constexpr unsigned kHttp11 = 11;
constexpr const char* kMalformed = "リクエストを読み取れませんでした。\n";
constexpr const char* kTooLate = "リクエストが時間内に届きませんでした。\n";
constexpr const char* kTwoAddresses = "Host と Origin は、一つずつにしてください。\n";
constexpr std::string_view kContinueAsked = "100-continue";
constexpr std::string_view kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr const char* kNoRoom = "サーバーが混み合っています。少し待ってから、もう一度お試しください。\n";

/// A request that the parser has refused, rather than a connection that failed or closed.
bool isMalformed(error_code failure) {
  return failure.category() == make_error_code(http::error::bad_target).category() &&
         failure != http::error::end_of_stream && failure != http::error::partial_message;
}

}  // namespace

Connection::Connection(tcp::socket socket, ConnectionHost& host, std::uint64_t serial)
    : socket_(std::move(socket)),
      host_(host),
      serial_(serial),
      deadline_(host.clock() + host.requestTime),
      heardAt_(host.clock()) {
  parser_.header_limit(kMaxHeadBytes);
  parser_.body_limit(rules::kMaxBodyBytes);
}

template <class Step>
void Connection::guard(Step&& step) noexcept {
  try {
    step();
  } catch (const std::exception&) {
    fail();
  }
}

void Connection::fail() noexcept {
  if (stage_ == Stage::reading) {
    try {
      return send(refusal(http::status::bad_request, kMalformed));
    } catch (const std::exception&) {
      // Not even a refusal can be made: the connection just closes.
    }
  }
  close();
}

void Connection::start() {
  guard([this] { read(); });
}

void Connection::read() {
  // Beyond the head, only the lines of a chunked body and its trailers are kept whole until they are parsed.
  const std::size_t room = boost::beast::read_size(buffer_, kReadBytes);
  if (room == 0) return send(refusal(http::status::bad_request, kMalformed));
  socket_.async_read_some(buffer_.prepare(room), [self = shared_from_this()](error_code failure, std::size_t bytes) {
    self->guard([&] { self->onBytes(failure, bytes); });
  });
}

void Connection::onBytes(error_code failure, std::size_t bytes) {
  if (stage_ != Stage::reading) return;
  if (failure == boost::asio::error::eof) {
    failure = parser_.got_some() || buffer_.size() > 0 ? http::error::partial_message : http::error::end_of_stream;
  }
  if (failure) return onRead(failure);
  buffer_.commit(bytes);
  heardAt_ = host_.clock();
  parse();
}

void Connection::parse() {
  while (buffer_.size() > 0 && !parser_.is_done()) {
    error_code failure;
    const std::size_t used = parser_.put(buffer_.data(), failure);
    buffer_.consume(used);
    // A body refused for its length is refused once the whole head is in, which it then is.
    const bool headIn = parser_.is_header_done() || failure == http::error::body_limit;
    if (headIn && !head_ && !takeHead()) return;
    if (failure && failure != http::error::need_more) return onRead(failure);
    if (failure || used == 0) break;
  }
  if (parser_.is_done()) return onRead({});
  if (std::exchange(waitsToSend_, false)) return goOn();
  read();
}

bool Connection::takeHead() {
  const auto& request = parser_.get();
  if (request.count(http::field::host) > 1 || request.count(http::field::origin) > 1) {
    send(refusal(http::status::bad_request, kTwoAddresses));
    return false;
  }
  head_ = Head{.method = std::string(request.method_string()),
               .target = std::string(request.target()),
               .host = std::string(request[http::field::host]),
               .origin = std::nullopt,
               .contentType = std::string(request[http::field::content_type])};
  if (const auto origin = request.find(http::field::origin); origin != request.end()) {
    head_->origin = std::string(origin->value());
  }
  waitsToSend_ = request.version() >= kHttp11 && !parser_.is_done() && buffer_.size() == 0 &&
                 boost::beast::iequals(request[http::field::expect], kContinueAsked);
  return true;
}

void Connection::goOn() {
  boost::asio::async_write(socket_, boost::asio::buffer(kGoOn),
                           [self = shared_from_this()](error_code failure, std::size_t) {
                             self->guard([&] {
                               if (failure) return self->onRead(failure);
                               self->parse();
                             });
                           });
}

void Connection::onRead(error_code failure) {
  if (stage_ != Stage::reading) return;
  const bool arrived = !failure || failure == http::error::body_limit;
  // The sweep of deadlines may not have come by yet.
  if (arrived && host_.clock() >= deadline_) expired_ = true;
  if (arrived && !expired_) {
    stage_ = Stage::answering;
    deadline_ = Clock::time_point::max();
    host_.answer(arrival(failure == http::error::body_limit), [self = shared_from_this()](Server::Response answer) {
      self->guard([&] { self->send(std::move(answer)); });
    });
  } else if (expired_ && (parser_.got_some() || buffer_.size() > 0)) {
    send(refusal(http::status::request_timeout, kTooLate));
  } else if (isMalformed(failure)) {
    send(refusal(http::status::bad_request, kMalformed));
  } else {
    close();
  }
}

Connection::Clock::time_point Connection::silentSince() const {
  const bool begun = stage_ == Stage::reading && (parser_.got_some() || buffer_.size() > 0);
  return begun ? heardAt_ + kBegunGrace : heardAt_;
}

bool Connection::givesWay() const {
  if (stage_ == Stage::lingering) return true;
  if (!mayGiveWay()) return false;
  error_code failure;
  return socket_.available(failure) == 0 && !failure;
}

std::size_t Connection::held() const {
  if (stage_ == Stage::reading && !expired_) return kMostHeld;
  return sizeof(Connection) + buffer_.capacity() + arrivedBytes_ + std::max(response_.body().size(), kReplyRoom);
}

Arrival Connection::arrival(bool bodyTooLong) {
  const auto& request = parser_.get();
  arrivedBytes_ = request.target().size() + request.body().size();
  for (const auto& field : request) {
    arrivedBytes_ += field.name_string().size() + field.value().size() + RequestParser::kFieldBookkeeping;
  }
  Arrival made{.method = std::move(head_->method),
               .target = std::move(head_->target),
               .host = std::move(head_->host),
               .origin = std::move(head_->origin),
               .contentType = std::move(head_->contentType),
               .bodyTooLong = bodyTooLong};
  if (!bodyTooLong) made.body = std::move(parser_.get().body());
  return made;
}

void Connection::refuse() {
  guard([this] { send(refusal(http::status::service_unavailable, kNoRoom)); });
}

void Connection::expire() {
  // One that has sent nothing has nothing to be told.
  if (stage_ != Stage::reading || !(parser_.got_some() || buffer_.size() > 0)) return close();
  // The read ends at once, and tells the rest.
  expired_ = true;
  error_code ignored;
  socket_.cancel(ignored);
}

void Connection::send(Server::Response answer) {
  if (stage_ == Stage::closed) return;
  stage_ = Stage::writing;
  deadline_ = host_.clock() + kWriteTime;
  response_ = {static_cast<http::status>(answer.status), kHttp11};
  if (!answer.contentType.empty()) response_.set(http::field::content_type, answer.contentType);
  if (!answer.allow.empty()) response_.set(http::field::allow, answer.allow);
  response_.keep_alive(false);
  if (parser_.is_header_done() && parser_.get().method() == http::verb::head) {
    response_.content_length(answer.body.size());
  } else {
    response_.body() = std::move(answer.body);
    response_.prepare_payload();
  }
  http::async_write(socket_, response_, [self = shared_from_this()](error_code failure, std::size_t) {
    self->guard([&] {
      if (failure) return self->close();
      self->linger();
    });
  });
}

// Closing while the client still sends would reset the connection, and the client could lose the reply. So the
// server says it has done, and reads on until the client closes too.
void Connection::linger() {
  error_code ignored;
  socket_.shutdown(tcp::socket::shutdown_send, ignored);
  if (host_.stopping) return close();
  stage_ = Stage::lingering;
  deadline_ = host_.clock() + kLingerTime;
  heardAt_ = host_.clock();
  buffer_.clear();
  drain();
}

void Connection::drain() {
  socket_.async_read_some(buffer_.prepare(kDrainBytes), [self = shared_from_this()](error_code failure, std::size_t) {
    if (failure) return self->close();
    self->guard([&] { self->drain(); });
  });
}

void Connection::close() {
  if (stage_ == Stage::closed) return;
  stage_ = Stage::closed;
  error_code ignored;
  socket_.close(ignored);
  host_.forget(*this);
}

}  // namespace solvane::server
