/*
 * Carries the app's requests to a server in the same process and hands the answers back after each
 * input, until the app asks for nothing more.
 */
#include "harness/JourneyTest.h"

#include "util/Text.h"

namespace solvane {

JourneyTest::JourneyTest(std::optional<std::vector<server::Work>> works) : server(std::move(works)) {}

// The key must be stored before the start, which reads it to log in.
void JourneyTest::startAs(const server::Player& player) {
  storeSessionKey(player.key);
  start();
}

server::Server::Response JourneyTest::ask(const Http::Request& request) {
  const std::string target = replaceAll(request.url, kBase, server::Server::kBasePath);
  return server.server().handle(request.form ? "POST" : "GET", target, request.form.value_or(""));
}

void JourneyTest::afterInput() {
  while (!http.out.empty()) {
    // Taken off the queue before the completion runs, because that may send further requests,
    // which this loop then answers too.
    const FakeHttp::Exchange exchange = std::move(http.out.front());
    http.out.pop_front();
    const auto response = ask(exchange.request);
    EXPECT_EQ(response.status, 200) << exchange.request.url;
    // The "?" ends the path, so a longer path with the same beginning is not lost. The server has
    // already acted by now.
    const bool lost = !lostReplyTo.empty() && exchange.request.url.starts_with(kBase + lostReplyTo + "?");
    if (lost) lostReplyTo.clear();
    exchange.completion(lost ? std::nullopt : std::optional(response.body));
  }
}

}  // namespace solvane
