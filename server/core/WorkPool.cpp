#include "core/WorkPool.h"

namespace solvane::server {

WorkPool::WorkPool(int threads) : free_(threads) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { serve(); });
}

WorkPool::~WorkPool() {
  {
    const std::scoped_lock lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  threads_.clear();
}

bool WorkPool::takeThread(std::optional<std::chrono::milliseconds> wait) {
  std::unique_lock lock(mutex_);
  const auto isFree = [this] { return free_ > 0; };
  if (!wait) {
    changed_.wait(lock, isFree);
  } else if (!changed_.wait_until(lock, Clock::now() + *wait, isFree)) {
    return false;
  }
  --free_;
  return true;
}

void WorkPool::hand(std::function<void()> task) {
  {
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  changed_.notify_all();
}

void WorkPool::serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return closing_ || !tasks_.empty(); });
    if (tasks_.empty()) return;
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    task();
    task = nullptr;
    lock.lock();
    ++free_;
    changed_.notify_all();
  }
}

}  // namespace solvane::server
