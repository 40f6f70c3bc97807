#pragma once

namespace solvane {
class Clip;
class WorkUnitMc;
}  // namespace solvane

namespace solvane::help {

enum class RowLook { Solved, Locked, Bookmarked, BeingRemoved };

/// A row of the work list that takes no presses, as the `line`-th from the top of `room` on that page.
WorkUnitMc& addSampleRow(Clip& room, int line, int page, RowLook look);

}  // namespace solvane::help
