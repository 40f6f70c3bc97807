#include "http/Reception.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace solvane::server {
namespace {

/// The names by which a program or a browser on this machine reaches the port.
constexpr std::array<std::string_view, 3> kLoopbackNames{kLoopback, "localhost", "[::1]"};
constexpr std::string_view kWebScheme = "http://";
/// Sent by a browser for a page that keeps its origin to itself, as the app's form page does, but also by a page of
/// any site from a sandboxed frame. So it may only open pages, which another site cannot read.
constexpr std::string_view kHiddenOrigin = "null";
constexpr std::string_view kMultipart = "multipart/form-data";
namespace http = boost::beast::http;

constexpr const char* kNotFromThisMachine = "このアドレスは、このコンピューターのアプリからしか使えません。\n";
constexpr const char* kUnreadableForm = "この形式のフォームは受け付けていません。\n";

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
bool isFromThisMachine(const Arrival& request, int port, const Server& server) {
  if (!isOwnAuthority(request.host, port)) return false;
  if (!request.origin) return true;
  const std::string_view origin = *request.origin;
  if (origin == kHiddenOrigin) return server.servesPage(request.target);
  return origin.starts_with(kWebScheme) && isOwnAuthority(origin.substr(kWebScheme.size()), port);
}

}  // namespace

Server::Response refusal(http::status status, std::string why) {
  return {static_cast<int>(status), "text/plain; charset=utf-8", std::move(why)};
}

Server::Response receive(Server& server, int port, const Arrival& request) {
  if (!isFromThisMachine(request, port, server)) return refusal(http::status::forbidden, kNotFromThisMachine);
  if (request.bodyTooLong) return server.refuseLongBody(request.method, request.target);
  if (request.method != "POST") return server.handle(request.method, request.target, "");
  if (request.contentType.starts_with(kMultipart)) return refusal(http::status::bad_request, kUnreadableForm);
  return server.handle("POST", request.target, request.body);
}

}  // namespace solvane::server
