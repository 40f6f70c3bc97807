#include "http/HttpListener.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <system_error>

#include "core/Rules.h"
#include "http/BoundedServer.h"

namespace solvane::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
/// The names by which a program or a browser on this machine reaches the port.
constexpr std::array<std::string_view, 3> kLoopbackNames{kLoopback, "localhost", "[::1]"};
constexpr std::string_view kWebScheme = "http://";
/// Sent by a browser for a page that keeps its origin to itself, as the app's form page does, but also by a page of
/// any site from a sandboxed frame. So it may only open pages, which another site cannot read.
constexpr std::string_view kHiddenOrigin = "null";
constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr const char* kRefusal = "このアドレスは、このコンピューターのアプリからしか使えません。\n";

bool isTooLong(std::size_t bytes) { return bytes > rules::kMaxBodyBytes; }

void send(const Server::Response& answer, httplib::Response& response) {
  response.status = answer.status;
  response.set_content(answer.body, answer.contentType);
}

bool sameLetters(std::string_view one, std::string_view other) {
  const auto same = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  return std::ranges::equal(one, other, same);
}

bool isOwnAuthority(std::string_view authority, int port) {
  const std::string portText = ":" + std::to_string(port);
  if (!authority.ends_with(portText)) return false;
  authority.remove_suffix(portText.size());
  return std::ranges::any_of(kLoopbackNames,
                             [authority](std::string_view name) { return sameLetters(name, authority); });
}

/// Every web page can reach loopback: under a name of its own site that it makes resolve here, or with a form that
/// posts to this address. A request is served only when it is addressed to this port by a loopback name, and comes
/// from no page but the server's own, or from none at all, as the app's do.
bool isFromThisMachine(const httplib::Request& request, int port, const Server& server) {
  if (!isOwnAuthority(request.get_header_value("Host"), port)) return false;
  if (!request.has_header("Origin")) return true;
  const std::string origin = request.get_header_value("Origin");
  if (origin == kHiddenOrigin) return server.servesPage(request.target);
  return origin.starts_with(kWebScheme) && isOwnAuthority(std::string_view(origin).substr(kWebScheme.size()), port);
}

void admitOnlyThisMachine(httplib::Server& http, int port, const Server& server) {
  http.set_pre_routing_handler([port, &server](const httplib::Request& request, httplib::Response& response) {
    if (isFromThisMachine(request, port, server)) return httplib::Server::HandlerResponse::Unhandled;
    response.status = kForbidden;
    response.set_content(kRefusal, "text/plain; charset=utf-8");
    return httplib::Server::HandlerResponse::Handled;
  });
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
  admitOnlyThisMachine(*http, port_, server);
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
