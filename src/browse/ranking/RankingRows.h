#pragma once

#include "stage/TextField.h"

namespace solvane {

/// The disc behind the number of one of the first three places; nothing for the others.
void drawMedal(Picture& picture, Point center, std::string_view rank);

/// A place in a ranking: the rank, the player's name and, at the right, what they are ranked by.
class RankingRow : public Clip {
 public:
  enum Frame { Filled = 1, Empty = 2 };

  TextField& rankTxt;
  TextField& nameTxt;
  bool displayFlg = false;

  void display(std::string_view rank, std::string_view name, std::string_view value);
  void unDisplay();

 protected:
  RankingRow(Seat seat, std::string valueName, const TextStyle& valueStyle);

  TextField& value_;

 private:
  void draw(Picture& picture, Rect area) const;
};

struct ClearrankPageUnitMc : RankingRow {
  /// The key of its value in a row of a reply.
  static constexpr auto kValueKey = "clearDate";

  explicit ClearrankPageUnitMc(Seat seat);

  TextField& cleardateTxt = value_;
};

struct TimerankPageUnitMc : RankingRow {
  static constexpr auto kValueKey = "second";

  explicit TimerankPageUnitMc(Seat seat);

  TextField& secondTxt = value_;
};

}  // namespace solvane
