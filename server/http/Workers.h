#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <thread>
#include <vector>

namespace solvane::server {

/// Threads that run whatever is posted to their context, until they are joined.
class Workers {
 public:
  /// Throws, with every thread that did start ended, when one cannot start.
  explicit Workers(int threads);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  boost::asio::io_context& context() { return context_; }
  /// Lets the threads end once the work posted so far is done, and returns when they have.
  void join();

 private:
  boost::asio::io_context context_;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> idle_;
  std::vector<std::jthread> threads_;
};

}  // namespace solvane::server
