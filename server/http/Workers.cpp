#include "http/Workers.h"

#include <system_error>

#include "core/CannotStartThread.h"

namespace solvane::server {

Workers::Workers(int threads) : context_(threads), idle_(boost::asio::make_work_guard(context_)) {
  threads_.reserve(threads);
  // The threads that did start would wait for work for ever, and their joining with them.
  try {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { context_.run(); });
  } catch (const std::system_error& failure) {
    context_.stop();
    threads_.clear();
    throw CannotStartThread(failure.code());
  } catch (...) {
    context_.stop();
    threads_.clear();
    throw;
  }
}

Workers::~Workers() { join(); }

void Workers::join() {
  idle_.reset();
  threads_.clear();
}

}  // namespace solvane::server
