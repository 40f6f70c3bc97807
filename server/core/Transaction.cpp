/*
 * Pairs a database transaction with a held mutex, which `suspend` gives up and `resume` takes
 * again before beginning anew.
 */
#include "core/Transaction.h"

#include <stdexcept>

namespace solvane::server {

Transaction::Transaction(Database& db, std::mutex& turn) : db_(db), turn_(turn) { db_.begin(); }

Transaction::~Transaction() {
  // While suspended, it has nothing open to undo.
  if (turn_.owns_lock()) db_.rollBack();
}

void Transaction::suspend() {
  if (db_.changed()) throw std::logic_error("a transaction that has written cannot be suspended");
  db_.rollBack();
  turn_.unlock();
}

void Transaction::resume() {
  turn_.lock();
  db_.begin();
}

}  // namespace solvane::server
