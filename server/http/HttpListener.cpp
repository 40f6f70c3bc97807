#include "http/HttpListener.h"

#include <httplib.h>

#include <system_error>

#include "core/Rules.h"
#include "http/BoundedServer.h"

namespace solvane::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kBadRequest = 400;
bool isTooLong(std::size_t bytes) { return bytes > rules::kMaxBodyBytes; }

void send(const Server::Response& answer, httplib::Response& response) {
  response.status = answer.status;
  response.set_content(answer.body, answer.contentType);
}

void route(httplib::Server& http, Server& server) {
  http.Get(".*", [&server](const httplib::Request& request, httplib::Response& response) {
    send(server.handle("GET", request.target, ""), response);
  });
  // Read by hand, because the library would refuse a form of more than 8 KiB, and read a longer body to its end.
  http.Post(".*", [&server](const httplib::Request& request, httplib::Response& response,
                            const httplib::ContentReader& read) {
    // Of a body that is too long, enough is kept for the server to refuse it as it does any malformed request.
    std::string body;
    const auto append = [&body](const char* data, std::size_t size) {
      body.append(data, size);
      return !isTooLong(body.size());
    };
    if (isTooLong(request.get_header_value<std::uint64_t>("Content-Length"))) {
      body.assign(rules::kMaxBodyBytes + 1, '&');
    } else if (request.is_multipart_form_data() || (!read(append) && !isTooLong(body.size()))) {
      response.status = kBadRequest;
      return;
    }
    send(server.handle("POST", request.target, body), response);
  });
}

void configure(httplib::Server& http) {
  // The library's own choice, SO_REUSEPORT, would let two servers share a port unnoticed.
  http.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  http.set_tcp_nodelay(true);
}

}  // namespace

HttpListener::HttpListener(Server& server, int port) : HttpListener(server, port, Options()) {}

HttpListener::HttpListener(Server& server, int port, Options options) : port_(port) {
  auto http = std::make_unique<BoundedServer>(std::move(options));
  configure(*http);
  route(*http, server);

  if (port == 0) port_ = http->bind_to_any_port(kLoopback);
  if (port == 0 ? port_ < 0 : !http->bind_to_port(kLoopback, port)) {
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), "cannot listen on port " + std::to_string(port));
  }
  http->letManyWait();
  http_ = std::move(http);
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  // Until it runs, the library would ignore a request to stop.
  while (!http_->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
  http_->stop();
  thread_.join();
}

std::string HttpListener::baseAddress() const {
  return std::string("http://") + kLoopback + ":" + std::to_string(port_) + std::string(Server::kBasePath);
}

}  // namespace solvane::server
