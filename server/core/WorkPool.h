#pragma once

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
/// work keeps to those threads and to the memory that they hold. Work that finds every thread busy waits its turn,
/// in the order handed over. Any thread may hand work over.
class WorkPool {
 public:
  /// `waiting` is how many pieces of work `runUnlessFull` lets wait for a thread at once. Throws, with every thread
  /// ended, when one cannot start.
  explicit WorkPool(int threads, int waiting = 0);
  /// Lets the work under way finish.
  ~WorkPool();
  WorkPool(const WorkPool&) = delete;
  WorkPool& operator=(const WorkPool&) = delete;

  /// Runs the work on one of the threads, once its turn comes, and returns its result or throws what it threw.
  template <std::invocable Work>
  auto run(Work&& work) {
    admit(std::nullopt);
    return runAdmitted(work);
  }

  /// The same, unless as much work as may wait is waiting already, when it returns nothing at once.
  template <std::invocable Work>
  auto runUnlessFull(Work&& work) -> std::optional<std::invoke_result_t<Work&>> {
    if (!admit(threads_.size() + waiting_)) return std::nullopt;
    return runAdmitted(work);
  }

 private:
  /// Counts the work in, unless as much is under way or waiting as `most`.
  bool admit(std::optional<std::size_t> most);
  void leave();
  void hand(std::function<void()> task);
  void serve();
  /// Lets the threads end once the work handed over is done, and waits for them.
  void close();

  struct Leaving {
    WorkPool& pool;
    ~Leaving() { pool.leave(); }
  };

  template <class Work>
  auto runAdmitted(Work& work) {
    using Result = std::invoke_result_t<Work&>;
    // Shared with the thread, which may still hold the task for a moment after its result is out.
    auto task = std::make_shared<std::packaged_task<Result()>>([this, &work] {
      // Counted out before the result is out, so that whoever has it may hand over more work at once.
      const Leaving leaving{*this};
      return work();
    });
    std::future<Result> result = task->get_future();
    hand([task] { (*task)(); });
    return result.get();
  }

  std::mutex mutex_;
  /// Told when a task is handed over and when the pool closes.
  std::condition_variable changed_;
  std::deque<std::function<void()>> tasks_;
  const std::size_t waiting_;
  /// The work under way and waiting.
  std::size_t admitted_ = 0;
  bool closing_ = false;
  std::vector<std::jthread> threads_;
};

}  // namespace solvane::server
