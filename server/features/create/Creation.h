#pragma once

#include <string>
#include <string_view>

#include "comshogi/Ban.h"
#include "core/Request.h"

namespace solvane::server {

/// The app's `okflg`. Its value 1, sent and waiting, never occurs here, since the review takes place at once.
enum class CreationStatus { Unsent = 0, Accepted = 2, Acknowledged = 3 };

/// A problem in its creator's workshop.
struct Creation {
  Id id;  ///< The server's own. The app knows a creation by its number among those of its creator.
  CreationStatus status;
  Id workId;  ///< 0 until it is published.
  std::string csv;
  std::string line;  ///< The creator's solution, each move followed by "_".
  bool finished;
  std::string title;
  std::string comment;
  std::string preDescription;

  /// What readers of the published work get to see.
  std::string shownTitle() const;
  const std::string& description() const { return preDescription.empty() ? comment : preDescription; }

  bool operator==(const Creation&) const = default;
};

/// Refuses a sender whose level does not open creation yet.
void requireCreator(const Request& request);

/// The sender's own creation with the number under that key. There is no way to name anybody else's.
Creation ownCreation(const Request& request, std::string_view key);
/// The same for a request that also says, under "csv", which position it means. Refused when the creation has another.
Creation ownCreationAtPosition(const Request& request, std::string_view key);

/// The board of the position string under "csv".
Ban askedBoard(const Request& request, int turnCode);

}  // namespace solvane::server
