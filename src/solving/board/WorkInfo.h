#pragma once

#include <array>
#include <string>

namespace solvane {

/// The work on the board. It stays until the next one is opened, because the result and the detail read it.
struct WorkInfo {
  static constexpr int kWrongLines = 5;
  /// Indexed from 1.
  using WrongLineTexts = std::array<std::string, kWrongLines + 1>;

  /// In a festival, the work's place in the run.
  int workId = 0;
  std::string csv;
  std::string hint;
  /// The plies of one stored variation.
  int progressCnt = 0;
  std::string answerCsv;
  std::string title;
  std::string authorName;
  std::string workUpdate;
  int point = 0;
  int level = 0;
  int answerCnt = 0;
  /// "1": a move must continue the whole line played so far.
  std::string arrayFlg;
  /// The light assist is on while this is above 0.
  int lightCount = 0;
  WrongLineTexts missAnswerCsv;
  WrongLineTexts missArrowCsv;
  WrongLineTexts missDescriptionCsv;
  /// The list row that the work was opened from: 0 for none, -1 for a detail that had none.
  int unitId = 0;
};

}  // namespace solvane
