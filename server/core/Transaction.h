#pragma once

#include <mutex>

#include "core/Database.h"

namespace solvane::server {

/// One thread's turn at the database. What is not committed is undone.
class Transaction {
 public:
  Transaction(Database& db, std::mutex& turn);
  ~Transaction();

  Database& db() const { return db_; }
  void commit() { db_.commit(); }

  /// Gives the turn away until `resume`. Only a transaction that has written nothing can, or it would be two.
  void suspend();
  void resume();

 private:
  Database& db_;
  std::unique_lock<std::mutex> turn_;
};

}  // namespace solvane::server
