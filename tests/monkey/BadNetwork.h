#pragma once

#include "harness/JourneyTest.h"

namespace solvane {

/// Carries the app's requests to the real server, out of order, and now and then loses or spoils a reply.
class BadNetwork {
 public:
  BadNetwork(JourneyTest& app, Random& random) : app_(app), random_(random) {}

  std::deque<FakeHttp::Exchange> out;
  /// A creation has come with an id that is not its own, which no app could tell from the truth.
  bool misnamedACreation = false;

  /// Deals with one of the requests that are out, if there is any.
  void deliverOne(bool faults);

 private:
  std::optional<std::string> spoil(std::string body);
  std::string withWildValue(const std::string& body);

  JourneyTest& app_;
  Random& random_;
};

}  // namespace solvane
