#pragma once

#include "CreateScreenTest.h"
#include "shell/SolvaneUtil.h"
#include "solver/Problems.h"

namespace solvane {

/// A creator at the creator's-solution screen of the first of two creations.
class SakuiScreenTest : public CreateScreenTest {
 protected:
  static constexpr auto kRegist = "concepts/registSakui/";
  static constexpr auto kMateInThree = "k52 P54 G* G*";
  static constexpr auto kSolution = "05530_52510_05520_";

  /// `pieces` are the words that `boardOf` reads.
  void openSakui(std::string_view pieces, std::string_view line = "", int balance = 100) {
    SolvaneUtil::setSakuiTutorialFlg(store, "1");
    const std::string csv = server::problem(pieces);
    openDetail({{"csv", csv}, {"answer_csv", line}, {"finish_flg", 0}}, balance);
    hit("btn_create_progress");
  }

  void push(const std::string& path) { hit("sakui_mc." + path); }
  int state(const std::string& path) { return frameOf("sakui_mc." + path); }
  std::string counter() { return textOf("sakui_mc.progressTxt"); }
  bool prompts() { return isOnStage("sakui_mc.nari_alert_mc"); }

  void tapSquare(int square) { tap({435 - (square / 10 - 1) * 48.3, 221 + (square % 10 - 1) * 48.3}); }
  /// Slots count from the right: pawn, lance, knight, silver, gold, bishop, rook. The defender's lie 120 further left.
  void tapHand(int slot, bool defender = false) {
    tap({435 - (slot - 1) * 48.3 - (defender ? 120 : 0), defender ? 159.0 : 661.0});
  }
  void move(int from, int to) {
    tapSquare(from);
    tapSquare(to);
  }
  void drop(int slot, int to, bool defender = false) {
    tapHand(slot, defender);
    tapSquare(to);
  }
  void step(int plies) {
    for (int i = 0; i < std::abs(plies); ++i) push(plies > 0 ? "btn_play_next_mc" : "btn_play_back_mc");
  }
  void choose(const std::string& item) {
    if (state("sakui_setting_mc") == 1) push("btn_sakui_setting_mc");
    push(item);
  }
};

}  // namespace solvane
