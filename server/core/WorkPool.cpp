/*
 * Runs tasks in the order handed over on a fixed set of threads, with the queue, the flags and the
 * count of places under one mutex. Tasks are called with that mutex free: with true by a serving
 * thread, with false once the pool has stopped. Stopping leaves the threads waiting; closing ends
 * them.
 */
#include "core/WorkPool.h"

#include <system_error>

#include "core/CannotStartThread.h"

namespace solvane::server {

WorkPool::WorkPool(int threads, int waiting) : waiting_(waiting) {
  threads_.reserve(threads);
  // The threads that did start would wait for work for ever, and their joining with them.
  try {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { serve(); });
  } catch (const std::system_error& failure) {
    close();
    throw CannotStartThread(failure.code());
  } catch (...) {
    close();
    throw;
  }
}

WorkPool::~WorkPool() { close(); }

void WorkPool::close() {
  {
    const std::scoped_lock lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  threads_.clear();
}

std::optional<WorkPool::Place> WorkPool::reserve() {
  const std::scoped_lock lock(mutex_);
  // With 4 threads and 2 waiting, a seventh place is refused. Places from `admit` pass this bound
  // but count toward it.
  if (stopped_ || admitted_ >= threads_.size() + waiting_) return std::nullopt;
  ++admitted_;
  return Place(*this);
}

WorkPool::Place WorkPool::admit() {
  const std::scoped_lock lock(mutex_);
  ++admitted_;
  return Place(*this);
}

void WorkPool::leave() {
  const std::scoped_lock lock(mutex_);
  --admitted_;
}

void WorkPool::stop() {
  std::deque<Task> refused;
  {
    const std::scoped_lock lock(mutex_);
    stopped_ = true;
    refused.swap(tasks_);
  }
  for (Task& task : refused) task(false);
}

void WorkPool::hand(Task task) {
  {
    std::unique_lock lock(mutex_);
    if (stopped_) {
      lock.unlock();
      return task(false);
    }
    tasks_.push_back(std::move(task));
  }
  changed_.notify_all();
}

void WorkPool::serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return closing_ || !tasks_.empty(); });
    // Closing alone does not end a thread: it first empties the queue.
    if (tasks_.empty()) return;
    Task task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    task(true);
    // Drops what the task captured before the lock is taken again.
    task = nullptr;
    lock.lock();
  }
}

}  // namespace solvane::server
