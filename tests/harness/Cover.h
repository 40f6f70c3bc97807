#pragma once

#include <string_view>
#include <vector>

#include "stage/Clip.h"

// What covers what: the boxes on the stage of the shapes that clips paint, and whether two sets of them meet.

namespace solvane {

/// Every shape that the clip and its shown children paint, in stage coordinates, but for invisible touch areas,
/// shadows and light tints.
std::vector<Rect> paintedBoxes(const Clip& clip);
/// The boxes of the texts that the clip alone paints and that contain these words.
std::vector<Rect> textBoxes(const Clip& clip, std::string_view words);
/// Where a board's art, or the art of its shown children, names its ranks.
std::vector<Rect> rankLabels(const Clip& board);
/// Whether a box of one set shares some area with a box of the other; touching edges do not count.
bool overlap(const std::vector<Rect>& some, const std::vector<Rect>& others);

class Stage;
/// The controls that a player could press now and that a passing effect, at this frame of its play, paints over:
/// each as its path and the effect's.
std::vector<std::string> controlsUnderEffects(Stage& stage);

}  // namespace solvane
