#pragma once

#include <optional>
#include <utility>

namespace solvane::server {

/// Thrown by a handler: all that it wrote is undone, and the reply is `error` with this value.
enum class Refusal {
  UnknownSession = 1,
  /// The request is malformed or names something that does not exist. A failure of the server reads the same.
  BadRequest = 2,
  /// The server has no room for the request's search now, or no password hash came free in time. The app reads it as
  /// it reads a failure of the server.
  Busy = 2,
  /// The request is sound, but this player may not do that.
  NotAllowed = 9,
};

inline void require(bool condition, Refusal refusal = Refusal::BadRequest) {
  if (!condition) throw refusal;
}

template <class Value>
Value required(std::optional<Value> value, Refusal refusal = Refusal::BadRequest) {
  if (!value) throw refusal;
  return std::move(*value);
}

}  // namespace solvane::server
