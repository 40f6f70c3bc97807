#pragma once

#include <map>
#include <string>

#include "browse/ranking/RankingRows.h"
#include "events/common/EventList.h"

namespace solvane {

/// What the colosseum's caches file a class and a month under.
inline std::string battleKey(const std::string& category, const std::string& battleDate) {
  return category + ":" + battleDate;
}

/// The ranking of one month of a class. Its page carries over to the next class or month.
class ColosseumRankingMc : public EventList {
 public:
  explicit ColosseumRankingMc(Seat seat);

  TextField& titleTxt;
  Numbered<TimerankPageUnitMc> units;
  std::string category;
  std::string battleDate;
  /// By `battleKey`. Each holds only the page that was fetched last.
  std::map<std::string, Pages> colosseum_rankings;

  void display(int classCode, const std::string& date);
  void onBtnClose() override;

  void displayPage() override;
  void displayUnit() override;
  void getColosseumRanking();
  void onCompleteGetColosseumRanking(const FormVars& asked, const FormVars& reply);
  void tellGetColosseumRanking(const FormVars& asked, const FormVars& reply);

 private:
  FormVars query() const override { return {{"battle_date", battleDate}, {"category", category}, {"page", page}}; }
  Pages& pagesOf(const FormVars& asked) override;
  bool tellRow(int number, const FormVars& row) override;
  /// The title and the page number stay those of the last page drawn: nothing has told those of this one.
  void onFailure(const FormVars& asked) override;
};

}  // namespace solvane
