#pragma once

#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <set>
#include <thread>

#include "support/TestServer.h"

namespace solvane::server {

/// Holds the searches or the password hashes of a server at their start until released, the first `most` of them
/// and no more, and records the threads that they run on. It restarts the server with its hook.
class HeldWork {
 public:
  using Hook = std::function<void()> SlowWork::Options::*;

  HeldWork(TestServer& server, Hook hook, int most = std::numeric_limits<int>::max());
  ~HeldWork() { release(); }
  HeldWork(const HeldWork&) = delete;
  HeldWork& operator=(const HeldWork&) = delete;

  /// Until so many are held.
  void waitFor(int held);
  void release();
  std::set<std::thread::id> threads();

 private:
  void hold();

  const int most_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int held_ = 0;
  bool released_ = false;
  std::set<std::thread::id> threads_;
};

}  // namespace solvane::server
