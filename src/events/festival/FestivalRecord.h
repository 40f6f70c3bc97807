#pragma once

#include <string>

namespace solvane {

/// One festival as the signed-in user sees it. Each field holds the reply key of its name, as received.
struct FestivalRecord {
  std::string id;
  std::string title;
  std::string opendate;   ///< percent-encoded
  std::string remindflg;  ///< the flags that are still to be won
  std::string flgtime;    ///< the time that wins one
  std::string timerank;   ///< "-" until the user has finished a run
  std::string clearrank;
  std::string openflg;
  std::string des;  ///< percent-encoded
  std::string timecnt;
  std::string clearcnt;
  std::string progress;
  std::string cleartime;
  std::string cleardate;  ///< percent-encoded
  std::string best;
};

/// One work of a run, as received.
struct FestivalWork {
  std::string scene_csv;
  std::string answer_csv;
  std::string ans_prs;
  std::string ans_cnt;
  std::string title;  ///< percent-encoded
  std::string array_flg;
};

inline constexpr int kFestivalWorks = 10;
/// The one festival that has only five works.
inline constexpr int kShortFestivalId = 4;

constexpr int festivalWorkCount(int festivalId) { return festivalId == kShortFestivalId ? 5 : kFestivalWorks; }
/// The `progress` of a complete run.
constexpr int festivalFinish(int festivalId) { return festivalWorkCount(festivalId) + 1; }

/// The progress report of one work of a run.
struct RunReport {
  int festivalId = 0;
  /// The number of the work that was solved.
  int progress = 0;
  /// The solver's first move.
  std::string firstMove;
  bool secondRun = false;

  /// Taken, it completes the run.
  bool finishes() const { return progress + 1 >= festivalFinish(festivalId); }
};

}  // namespace solvane
