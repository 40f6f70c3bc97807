#pragma once

#include "comshogi/Codes.h"
#include "create/ChannelPool.h"
#include "shell/board/HandCounts.h"
#include "shell/common/Screen.h"

namespace solvane {

class CreateMc;
class KomaAllForSakuiMc;
class NariAlertForSakuiMc;
class SakuiMgr;
class SakuiSettingMc;
class SelectionSakuiMc;
class ShogibanSakuiMc;

/// The screen on which a creator plays the solution of the open creation, for both sides, and registers it.
class SakuiMc : public Screen {
 public:
  SakuiMc(Seat seat, CreateMc& create);

  /// The ply shown.
  int progress = 0;
  /// The recorded line. It runs past `progress` after a step back, until a new move cuts it.
  MoveList answerHand;
  /// The line as it was last taken for registering: up to the ply shown.
  std::string answerCsv;
  /// The position last drawn, and its piece codes.
  std::string csv;
  std::vector<std::string> komas;
  HandTally sentePos{};
  HandTally gotePos{};

  // The children, back to front (SakuiArt.cpp).

  ShogibanSakuiMc& shogiban_sakui_mc;
  Numbered<KomaAllForSakuiMc> ks;
  SelectionSakuiMc& selection_mc;
  HandCounts& hand_counts_mc;
  HandCounts& gote_hand_counts_mc;
  Clip& turn_mc;
  Clip& btn_play_back_mc;
  TextField& progressTxt;
  Clip& btn_play_next_mc;
  Clip& btn_sakui_setting_mc;
  NariAlertForSakuiMc& nari_alert_mc;
  Clip& alert_check_mc;
  Clip& alert_houchi_mc;
  Clip& alert_not_check_mc;
  SakuiSettingMc& sakui_setting_mc;
  Popup& confirm_teban_mc;
  Popup& confirm_komaamari_mc;
  Popup& confirm_not_checkmate_mc;
  Popup& tutorial_mc;

  void display(const std::string& position, std::string_view line);
  /// Also closes all that is open on it and forgets the line.
  void unDisplay();

  // The line

  void onPlayNext();
  void onPlayBack();
  /// Records a move that the board has accepted.
  void exeProgressDecide(int ply, Xyxyn move);
  void exeButton();
  /// The three alerts share one place, so this ends the other two.
  void playAlert(Clip& alert);

  // The menu

  void onSakuiSetting();
  void onSakuiFinish();
  /// The moves up to the ply shown are a line, and not the stored one.
  bool hasLineToSave() const;
  void onSakuiBack();
  void onSakuiPlainBack();
  void registSakui(const std::string& finishFlg);

  // The pieces

  void setKoma(const std::string& position);
  void setDefaultKomaForSakui(const std::string& position) { setKoma(position); }
  void formatPos() { sentePos = gotePos = {}; }
  void addMochigoma(int kind, std::string_view xybn) { countHandPiece(kind, xybn, sentePos, gotePos); }
  void tellMochigoma() {
    hand_counts_mc.tell(sentePos);
    gote_hand_counts_mc.tell(gotePos);
  }
  bool isExistAnyKoma(int file, int rank) const;
  bool isKomaExistBetween(std::string_view xybn, int file, int rank) const;

 private:
  SakuiMgr& manager() const;
  void dropWaitingMove();
  void tellStep();
  /// The notice that keeps the line shown from being finished; null when there is none.
  Popup* objection() const;
  void leave();

  CreateMc& create_;
  ChannelPool channels_{*this};
  /// Counts the closings, so that a reply can tell whether the screen still holds its line.
  int visit_ = 0;
};

}  // namespace solvane
