#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/TestServer.h"

namespace solvane {

inline void PrintTo(const FormVars& vars, std::ostream* out) {
  for (const auto& [key, value] : vars) *out << key << '=' << value << ' ';
}

namespace server {

/// Matches a reply that has at least these variables.
inline auto Holds(const FormVars& expected) {
  const auto sameKeys = [expected](const FormVars& reply) {
    FormVars part;
    for (const auto& [key, value] : expected) {
      if (reply.has(key)) part.set(key, reply.get(key));
    }
    return part;
  };
  return testing::ResultOf(sameKeys, testing::Eq(expected));
}

/// Matches a reply that is this error and nothing else.
inline auto IsError(int code) { return testing::Eq(FormVars{{"error", code}}); }

/// The values of `key`1, `key`2, ... as far as they go.
inline std::vector<std::string> column(const FormVars& reply, const std::string& key) {
  std::vector<std::string> values;
  for (int row = 1; reply.has(key + std::to_string(row)); ++row) values.push_back(reply.get(key + std::to_string(row)));
  return values;
}

}  // namespace server
}  // namespace solvane
