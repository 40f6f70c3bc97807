#pragma once

#include "harness/AppTest.h"
#include "support/TestServer.h"

namespace solvane {

/// The real app against the real server, both in this process. Every request is answered before the player's next step.
class JourneyTest : public AppTest {
 public:
  /// Starts the app with that player's key in its store, so that it logs in and goes home.
  void startAs(const server::Player& player);
  /// What the server answers to a request of the app.
  server::Server::Response ask(const Http::Request& request);

  server::TestServer server;
  /// The server acts on the next request to this path, and the app hears nothing back, as when a network loses the
  /// reply. Emptied once it has happened.
  std::string lostReplyTo;

 protected:
  explicit JourneyTest(std::optional<std::vector<server::Work>> works = server::sampleWorks());

  void afterInput() override;
};

}  // namespace solvane
