#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solver/Work.h"

namespace solvane::server {

/// The mate of every sample work: a gold dropped on 5二, before the king on 5一, backed by a pawn on 5三.
constexpr std::string_view kSampleMove = "05520";

/// That mate in one, filed under any level and tagged "頭金".
Work sampleWork(int level, std::string title = "頭金");

/// For each level up to `topLevel`, just the works that lead to the next: 2, 2, 2, 4, 5, 5, ...
std::vector<Work> sampleWorks(int topLevel = 7);

}  // namespace solvane::server
