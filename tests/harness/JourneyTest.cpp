#include "harness/JourneyTest.h"

#include "util/Text.h"

namespace solvane {

JourneyTest::JourneyTest(std::optional<std::vector<server::Work>> works) : server(std::move(works)) {}

void JourneyTest::startAs(const server::Player& player) {
  storeSessionKey(player.key);
  start();
}

void JourneyTest::afterInput() {
  while (!http.out.empty()) {
    const auto [request, completion] = std::move(http.out.front());
    http.out.pop_front();
    const std::string target = replaceAll(request.url, kBase, server::Server::kBasePath);
    const auto response = server.server().handle(request.form ? "POST" : "GET", target, request.form.value_or(""));
    EXPECT_EQ(response.status, 200) << request.url;
    completion(response.body);
  }
}

}  // namespace solvane
