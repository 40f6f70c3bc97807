#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace solvane::server {

/// A fixed number of threads, each of which runs one piece of work at a time for whoever hands it over, so that slow
/// work keeps to those threads and to the memory that they hold. Any thread may hand work over.
class WorkPool {
 public:
  explicit WorkPool(int threads);
  /// Lets the work under way finish.
  ~WorkPool();
  WorkPool(const WorkPool&) = delete;
  WorkPool& operator=(const WorkPool&) = delete;

  /// Runs the work on one of the threads, once one is free, and returns its result or throws what it threw.
  template <std::invocable Work>
  auto run(Work&& work) {
    takeThread(std::nullopt);
    return runOnTakenThread(work);
  }

  /// The same, unless no thread is free within `wait`, when it returns nothing.
  template <std::invocable Work>
  auto runWithin(std::chrono::milliseconds wait, Work&& work) -> std::optional<std::invoke_result_t<Work&>> {
    if (!takeThread(wait)) return std::nullopt;
    return runOnTakenThread(work);
  }

 private:
  using Clock = std::chrono::steady_clock;

  bool takeThread(std::optional<std::chrono::milliseconds> wait);
  void hand(std::function<void()> task);
  void serve();

  template <class Work>
  auto runOnTakenThread(Work& work) {
    using Result = std::invoke_result_t<Work&>;
    // Shared with the thread, which may still hold the task for a moment after its result is out.
    auto task = std::make_shared<std::packaged_task<Result()>>([&work] { return work(); });
    std::future<Result> result = task->get_future();
    hand([task] { (*task)(); });
    return result.get();
  }

  std::mutex mutex_;
  /// Told when a task is handed over, when a thread becomes free and when the pool closes.
  std::condition_variable changed_;
  std::deque<std::function<void()>> tasks_;
  /// The threads that nobody has taken.
  int free_;
  bool closing_ = false;
  std::vector<std::jthread> threads_;
};

}  // namespace solvane::server
