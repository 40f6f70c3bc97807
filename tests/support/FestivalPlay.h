#pragma once

#include "support/TestServer.h"

namespace solvane::server {

enum class RunKind { First, Retry };

FormVars startFestival(const Player& player, int festivalId, RunKind kind = RunKind::First);
/// Reports work `number` of a run through sample works.
FormVars reportFestivalWork(const Player& player, int festivalId, int number, RunKind kind = RunKind::First,
                            std::string_view move = kSampleMove);
/// A whole run through sample works that takes so long. Returns the last reply.
FormVars runFestival(const Player& player, int festivalId, Time seconds, RunKind kind = RunKind::First);

}  // namespace solvane::server
