#include "http/HttpListener.h"

#include <httplib.h>

#include <system_error>

#include "core/Rules.h"

namespace solvane::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kBadRequest = 400;

void send(const Server::Response& answer, httplib::Response& response) {
  response.status = answer.status;
  response.set_content(answer.body, answer.contentType);
}

void route(httplib::Server& http, Server& server) {
  http.Get(".*", [&server](const httplib::Request& request, httplib::Response& response) {
    send(server.handle("GET", request.target, ""), response);
  });
  // Read by hand, because the library would refuse a form of more than 8 KiB.
  http.Post(".*", [&server](const httplib::Request& request, httplib::Response& response,
                            const httplib::ContentReader& read) {
    std::string body;
    // Of a body that is too long, enough is kept for the server to refuse it as it does any malformed request.
    const auto append = [&body](const char* data, std::size_t size) {
      if (body.size() <= rules::kMaxBodyBytes) body.append(data, size);
      return true;
    };
    if (request.is_multipart_form_data() || !read(append)) {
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
  // An idle connection would hold a thread, and with it the server's exit.
  http.set_keep_alive_max_count(1);
  http.set_keep_alive_timeout(1);
}

}  // namespace

HttpListener::HttpListener(Server& server, int port) : http_(std::make_unique<httplib::Server>()), port_(port) {
  configure(*http_);
  route(*http_, server);

  if (port == 0) port_ = http_->bind_to_any_port(kLoopback);
  if (port == 0 ? port_ < 0 : !http_->bind_to_port(kLoopback, port)) {
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), "cannot listen on port " + std::to_string(port));
  }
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
