#include "http/Connection.h"

#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include "core/Rules.h"

namespace solvane::server {
namespace {

namespace http = boost::beast::http;
using boost::asio::ip::tcp;
using boost::system::error_code;

/// How long a reply may wait for the client to take it.
constexpr auto kWriteTime = std::chrono::seconds(5);
/// How long the client may go on sending after its reply, before it closes.
constexpr auto kLingerTime = std::chrono::seconds(2);
/// Of what a client still sends then, read at a time and thrown away.
constexpr std::size_t kDrainBytes = 64 * 1024;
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
    : socket_(std::move(socket)), host_(host), serial_(serial), deadline_(host.clock() + host.requestTime) {
  parser_.header_limit(kMaxHeadBytes);
  parser_.body_limit(rules::kMaxBodyBytes);
}

void Connection::start() {
  http::async_read_header(socket_, buffer_, parser_,
                          [self = shared_from_this()](error_code failure, std::size_t) { self->onHead(failure); });
}

void Connection::onHead(error_code failure) {
  if (stage_ != Stage::reading) return;
  if (failure) return onRead(failure);
  const auto& request = parser_.get();
  if (request.count(http::field::host) > 1 || request.count(http::field::origin) > 1) {
    return send(refusal(http::status::bad_request, kTwoAddresses));
  }
  const bool waitsToSend = request.version() >= kHttp11 && !parser_.is_done();
  if (waitsToSend && boost::beast::iequals(request[http::field::expect], kContinueAsked)) {
    return goOn();
  }
  readBody();
}

void Connection::goOn() {
  boost::asio::async_write(socket_, boost::asio::buffer(kGoOn),
                           [self = shared_from_this()](error_code failure, std::size_t) {
                             if (failure) return self->onRead(failure);
                             self->readBody();
                           });
}

void Connection::readBody() {
  http::async_read(socket_, buffer_, parser_,
                   [self = shared_from_this()](error_code failure, std::size_t) { self->onRead(failure); });
}

void Connection::onRead(error_code failure) {
  if (stage_ != Stage::reading) return;
  const bool arrived = !failure || failure == http::error::body_limit;
  // The sweep of deadlines may not have come by yet.
  if (arrived && host_.clock() >= deadline_) expired_ = true;
  if (arrived && !expired_) {
    stage_ = Stage::answering;
    deadline_ = Clock::time_point::max();
    host_.answer(arrival(failure == http::error::body_limit),
                 [self = shared_from_this()](Server::Response answer) { self->send(std::move(answer)); });
  } else if (expired_ && (parser_.got_some() || buffer_.size() > 0)) {
    send(refusal(http::status::request_timeout, kTooLate));
  } else if (isMalformed(failure)) {
    send(refusal(http::status::bad_request, kMalformed));
  } else {
    close();
  }
}

bool Connection::hasSentNothing() const {
  if (stage_ != Stage::reading || parser_.got_some() || buffer_.size() > 0) return false;
  error_code failure;
  return socket_.available(failure) == 0 && !failure;
}

Arrival Connection::arrival(bool bodyTooLong) {
  auto& request = parser_.get();
  Arrival made{.method = std::string(request.method_string()),
               .target = std::string(request.target()),
               .host = std::string(request[http::field::host]),
               .contentType = std::string(request[http::field::content_type]),
               .bodyTooLong = bodyTooLong};
  if (const auto origin = request.find(http::field::origin); origin != request.end()) {
    made.origin = std::string(origin->value());
  }
  if (!bodyTooLong) made.body = std::move(request.body());
  return made;
}

void Connection::refuse() { send(refusal(http::status::service_unavailable, kNoRoom)); }

void Connection::expire() {
  if (stage_ != Stage::reading) return close();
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
    if (failure) return self->close();
    self->linger();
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
  buffer_.clear();
  drain();
}

void Connection::drain() {
  socket_.async_read_some(buffer_.prepare(kDrainBytes), [self = shared_from_this()](error_code failure, std::size_t) {
    if (failure) return self->close();
    self->drain();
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
