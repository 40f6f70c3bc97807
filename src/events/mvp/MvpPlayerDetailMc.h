#pragma once

#include <map>

#include "events/mvp/MvpList.h"

namespace solvane {

/// A player's place in a month. The user's own row can be pressed to tell others about it.
class MvpPlayerUnitMc : public AppClip {
 public:
  enum Frame { Other = 1, Mine = 2, Empty = 3 };

  explicit MvpPlayerUnitMc(Seat seat);

  TextField& rankTxt;
  TextField& nameTxt;
  TextField& pointTxt;
  FormVars data;
  bool displayFlg = false;
  bool mineFlg = false;

  void tell(const FormVars& record);
  void display();
  void unDisplay();

 private:
  void draw(Picture& picture, Rect area) const;
  void share();
};

/// The MVP players of one month.
class MvpPlayerDetailMc : public MvpList {
 public:
  static constexpr int PER_PAGE = 10;

  explicit MvpPlayerDetailMc(Seat seat);

  TextField& ymTxt;
  Numbered<MvpPlayerUnitMc> units;
  /// The label of the month shown, which is also its name on the server.
  std::string ym;
  /// By month label.
  std::map<std::string, Pages> list;

  void displayPlayers(const std::string& label);
  void onBtnClose() override;

 private:
  FormVars query() const override { return {{"ym", ym}, {"page", page}}; }
  Pages& pagesOf(const FormVars& asked) override { return list[asked.get("ym")]; }
  bool tellRow(int number, const FormVars& row) override;
};

}  // namespace solvane
