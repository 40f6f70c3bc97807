#pragma once

#include "browse/description/Descriptions.h"
#include "shell/OrvoConnector.h"
#include "shell/board/HandCounts.h"
#include "shell/common/Screen.h"

namespace solvane {

class ClearRankingPageListMc;
class CommentPageListMc;
class DetailTagWindowMc;
class KomaAllForDetailMc;
class TimeRankingPageListMc;

/// The particulars of one work, its position, and the ways to all that belongs to it. It hides by leaving the stage.
class WorkDetailMc : public AppClip, public Descriptions {
 public:
  static constexpr int kNoWork = -1;
  static constexpr double kHiddenX = -500;
  enum DescriptionFrame { NoDescription = 1, HasDescription = 2 };

  explicit WorkDetailMc(Seat seat);

  TextField& titleTxt;
  TextField& workIdTxt;
  TextField& levelTxt;
  TextField& progressTxt;
  TextField& updateTxt;
  TextField& experienceTxt;
  TextField& answercntTxt;
  TextField& avgsecondTxt;
  TextField& estimateTxt;
  TextField& bookmarkTxt;
  Clip& btn_to_author_mc;
  TextField& authornameTxt;
  TextField& authorcodeTxt;
  Clip& me_rank_mc;
  TextField& mesecondTxt;
  Clip& shogiban_for_detail_mc;
  Numbered<KomaAllForDetailMc> kda;
  HandCounts& hand_counts_mc;
  Clip& btn_descrption_mc;
  /// Holds the buttons that nothing needs to reach.
  Clip& buttons_mc;
  CommentPageListMc& comment_page_list_mc;
  ClearRankingPageListMc& clearranking_page_list_mc;
  TimeRankingPageListMc& timeranking_page_list_mc;
  DetailTagWindowMc& detail_tag_window_mc;

  bool displayFlg = false;
  bool loadingFlg = false;
  int workId = kNoWork;
  /// 0 until the work's reply has come.
  int authorCode = 0;
  std::string authorName;
  std::string csv;
  std::string playCsv;
  std::string mesecond;
  /// The user has bookmarked the author, and the work.
  bool dbAuthorFlg = false;
  bool dbWorkFlg = false;
  /// `tag_id`, `tag_name` and `lock_flg`, each followed by the slot's number.
  FormVars tagData;
  HandTally sentePos{};
  HandTally gotePos{};

  /// `row` is the list row that a solve from here marks as answered.
  void displayWithTitle(int id, const std::string& title, int row);
  void unDisplay();
  bool shows(int id) const { return displayFlg && workId == id; }

  void setDefaultKoma(std::string_view position);
  void formatMochigoma() { sentePos = gotePos = {}; }
  void addMochigoma(int kind, std::string_view xybn) { countHandPiece(kind, xybn, sentePos, gotePos); }
  void tellMochigoma() { hand_counts_mc.tell(sentePos); }

  void onToAuthor();
  void onDescription();
  void onCommenview();
  void onTimerank();
  void onClearrank();
  void onWorkPlay();
  void onDetailBookmark();
  void onTag();
  void onBtnClose();

  /// What its panels say they are about.
  std::string panelTitle() const;

 private:
  void forgetWork();
  void requestDetail(int id);
  void applyReply(const FormVars& reply);
  void keepParticulars(const FormVars& reply);
  void tellParticulars(const FormVars& reply);
  void tellPreview();

  OrvoConnector loader{*this};
};

}  // namespace solvane
