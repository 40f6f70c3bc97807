/*
 * Blocks server threads inside a hook until the test releases them; one mutex guards the count,
 * the flag and the thread ids.
 */
#include "support/HeldWork.h"

namespace solvane::server {

HeldWork::HeldWork(TestServer& server, Hook hook, int most) : most_(most) {
  server.options().slowWork.*hook = [this] { hold(); };
  server.restart();
}

void HeldWork::hold() {
  std::unique_lock lock(mutex_);
  threads_.insert(std::this_thread::get_id());
  if (held_ == most_) return;
  ++held_;
  changed_.notify_all();
  changed_.wait(lock, [this] { return released_; });
}

void HeldWork::waitFor(int held) {
  std::unique_lock lock(mutex_);
  // The count never falls, so a number that is already passed would be waited for without end.
  changed_.wait(lock, [&] { return held_ == held; });
}

void HeldWork::release() {
  const std::scoped_lock lock(mutex_);
  released_ = true;
  changed_.notify_all();
}

std::set<std::thread::id> HeldWork::threads() {
  const std::scoped_lock lock(mutex_);
  return threads_;
}

}  // namespace solvane::server
