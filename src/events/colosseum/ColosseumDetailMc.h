#pragma once

#include <map>
#include <optional>
#include <string>

#include "events/colosseum/ColosseumRankingMc.h"

namespace solvane {

/// One month of one class. It holds only what the server has told.
struct ColosseumMonthRecord {
  std::optional<std::string> monthlyWinnerName;
  Number monthlyWinnerSecond;
  std::optional<std::string> totalWinnerName;
  Number totalWinnerSecond;
  Number mineSecond;
  Number mineRank;
  std::optional<std::string> battleDate;
  Number challengeCode;
  std::optional<std::string> backBattleDate;
  std::optional<std::string> nextBattleDate;

  static ColosseumMonthRecord read(const FormVars& reply);
};

/// Says where the user stands in the month. The colosseum has no game of its own, so its buttons lead nowhere.
class ColosseumChallengeMc : public Clip {
 public:
  enum Frame { NoResultYet = 1, Unknown = 2, Ranked = 3, Over = 4 };

  explicit ColosseumChallengeMc(Seat seat);

  void onColosseumChallenge() {}
  void onColosseumRetry() {}
};

/// A month of a class: its winner, the best of all months and the user's own result. Its pages are months.
class ColosseumDetailMc : public PagedScreen {
 public:
  static constexpr auto kTitle = "詰将棋コロッセオ";

  explicit ColosseumDetailMc(Seat seat);

  TextField& titleTxt;
  TextField& secondNameTxt;
  TextField& secondTxt;
  TextField& totalNameTxt;
  TextField& totalSecondTxt;
  TextField& mineRankTxt;
  TextField& mineSecondTxt;
  BtnNormalBackMc& btn_normal_back_mc;
  BtnNormalNextMc& btn_normal_next_mc;
  art::Button& btn_monthly_ranking_mc;
  art::Button& btn_close_mc;
  ColosseumChallengeMc& colosseum_challenge_mc;
  ColosseumRankingMc& colosseum_ranking_mc;

  int category = 0;
  /// As requested: empty for the month that a class opens with.
  std::string battleDate;
  bool loadingFlg = false;
  /// By `battleKey`.
  std::map<std::string, ColosseumMonthRecord> colosseum_detail;

  void display(int classCode, const std::string& date);
  void unDisplay();
  void onMonthlyRanking();
  void onBtnClose() { unDisplay(); }

  void getPageInfo();
  void onCompleteGetPageInfo(const std::string& askedKey, const FormVars& reply);
  void tellGetPageInfo(const std::string& askedKey, const FormVars& reply);
  void displayPageInfo(const ColosseumMonthRecord& record);
  void formatDisplay();
  void exeButton(const ColosseumMonthRecord& record);

 private:
  std::string shownKey() const { return battleKey(std::to_string(category), battleDate); }
  void showPage() override { getPageInfo(); }
  void turn(int step) override;

  OrvoConnector loader{*this};
};

}  // namespace solvane
