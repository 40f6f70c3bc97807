#pragma once

#include <mutex>

#include "core/Database.h"

namespace solvane::server {

/// One thread's turn at the database. What is not committed is undone.
class Transaction {
 public:
  Transaction(Database& db, std::mutex& turn);
  ~Transaction();

  void commit() { db_.commit(); }

  /// Gives the turn away until `resume`. Only a transaction that has written nothing can, or it would be two.
  void suspend();
  /// Takes the turn back. Throws, as `begin` does, when another program holds the database past the busy wait; the
  /// turn is then held with no transaction open, and ends with this one.
  void resume();

 private:
  Database& db_;
  std::unique_lock<std::mutex> turn_;
};

}  // namespace solvane::server
