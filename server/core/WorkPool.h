#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace solvane::server {

/// A fixed number of threads, each of which runs one piece of work at a time for whoever hands it over, so that slow
/// work keeps to those threads and to the memory that they hold. Work that finds every thread busy waits its turn,
/// in the order handed over. Any thread may hand work over.
class WorkPool {
 public:
  /// Held by whoever is to hand work over, from before it knows what the work is until it has its results, so that
  /// the pool can bound those who wait for it. A place counts from when it is taken until it is dropped.
  class Place {
   public:
    Place(Place&& other) noexcept : pool_(std::exchange(other.pool_, nullptr)) {}
    Place& operator=(Place&&) = delete;
    ~Place() {
      if (pool_) pool_->leave();
    }

   private:
    friend class WorkPool;
    explicit Place(WorkPool& pool) : pool_(&pool) {}

    WorkPool* pool_;
  };

  /// `waiting` is how many more places than threads `reserve` gives out at once. Throws, with every thread ended,
  /// when one cannot start.
  explicit WorkPool(int threads, int waiting = 0);
  /// Lets the work under way finish.
  ~WorkPool();
  WorkPool(const WorkPool&) = delete;
  WorkPool& operator=(const WorkPool&) = delete;

  /// A place, unless as many are held as there are threads and waiting places, or the pool has stopped.
  std::optional<Place> reserve();

  /// Runs the work on one of the threads, once its turn comes, and returns its result or throws what it threw. It
  /// returns nothing when the pool stopped before the work started. The place may serve for more work, one after
  /// another.
  template <std::invocable Work>
  auto run(const Place& /*place*/, Work&& work) {
    return handOver(work);
  }

  /// The same with a place of its own, which is taken whatever the places held.
  template <std::invocable Work>
  auto run(Work&& work) {
    const Place place = admit();
    return handOver(work);
  }

  /// Refuses the work that waits for a thread, and all later work and places. The work under way goes on. Any
  /// thread may call it.
  void stop();

 private:
  /// Told whether to run its work or refuse it.
  using Task = std::function<void(bool start)>;

  Place admit();
  void leave();
  void hand(Task task);
  void serve();
  /// Lets the threads end once the work handed over is done, and waits for them.
  void close();

  template <class Work>
  auto handOver(Work& work) -> std::optional<std::invoke_result_t<Work&>> {
    using Result = std::optional<std::invoke_result_t<Work&>>;
    // Shared with the thread, which may still hold it for a moment after the result is out.
    auto outcome = std::make_shared<std::promise<Result>>();
    std::future<Result> result = outcome->get_future();
    hand([outcome, &work](bool start) {
      if (!start) return outcome->set_value(std::nullopt);
      try {
        outcome->set_value(work());
      } catch (...) {
        outcome->set_exception(std::current_exception());
      }
    });
    return result.get();
  }

  std::mutex mutex_;
  /// Told when a task is handed over and when the pool closes.
  std::condition_variable changed_;
  std::deque<Task> tasks_;
  const std::size_t waiting_;
  /// The places held.
  std::size_t admitted_ = 0;
  bool stopped_ = false;
  bool closing_ = false;
  std::vector<std::jthread> threads_;
};

}  // namespace solvane::server
