#pragma once

#include <map>

#include "events/festival/FestivalRecord.h"
#include "shell/OrvoConnector.h"
#include "shell/common/Screen.h"
#include "solving/board/WorkInfo.h"
#include "solving/judge/AnswerMgr.h"

namespace solvane {

/// The solving board. It opens a work, drives the judge frame by frame and reports the solve.
class ShogibanMc : public AppClip, public WorkInfo {
 public:
  explicit ShogibanMc(Seat seat);

  Clip& shogiban_design_mc;
  AnswerMgr answerMgr;

  bool festivalPlayFlg = false;
  /// The festival run is a second try.
  bool festivalSecondFlg = false;
  bool loadingFlg = false;

  // Opening and ending a work (ShogibanMc.cpp).

  static bool canLayOut(std::string_view position);
  void format();
  void displayWork(int id);
  void getWorkInfo(int id);
  void onCompleteGetWorkInfo(const FormVars& reply);
  /// False, with nothing changed, unless the reply holds a work that can be laid out.
  bool saveWorkInfo(const FormVars& reply);
  void startAnswer();
  void restartAnswer();
  /// Takes the pieces and the listeners away. Every layout begins with this.
  void unDisplayWork();
  /// The player has gone elsewhere: nothing of this work stays in view, and nothing more of it will happen.
  void leaveWork();
  /// Brings back the news line, which makes way while a work is being solved.
  void restoreNews();

  // Playing (ShogibanPlay.cpp).

  void addAnswerListener();
  void removeAnswerListener();
  void doNormal();
  void doCollectCounter();
  void doUncollectCounter();
  void doGyokukataCounter();
  void onKomaClick(const std::string& xybn, int komaNumber, int kind);
  void onBtnNari();
  void onBtnFuNari();
  void onBtnNariCancel();
  void formatMs();
  void lightMovable(const KomaAllMc& piece);

  // The answer report (ShogibanReport.cpp).

  void sendAnswerInfo();
  void onCompleteSendAnswerInfo(const FormVars& reply);
  void saveAnsResInfo(const FormVars& reply);
  /// Offers to send the answer report again.
  void connectError();

  // A festival run (ShogibanFestival.cpp).

  void displayFestivalWork(int number);
  bool getFestivalWorkInfo(int number);
  void sendFestivalAnswerInfo();
  void onCompleteSendFestivalAnswerInfo(const RunReport& report, const FormVars& reply);
  void saveFesAnsResInfo(const RunReport& report, const FormVars& reply);
  void exeFesClear(const FormVars& reply);
  void retryForFestivalAnswer();
  /// The resend panel's button: the last report again.
  void resendFestivalAnswerInfo();
  void onFestivalWorkNext();

  /// What the app knows of the last progress report of a run of a festival, also after the run was left. A report is
  /// unsettled once the app has given up on it without an answer: the server may or may not have taken it.
  enum class ReportFate { Settled, Out, Unsettled };
  ReportFate festivalReportFate(int festivalId) const;
  /// Sends the unsettled report of that festival again, as the player asks on its detail.
  void resendUnsettledReport(int festivalId);
  /// The reports of a user who has logged out are none of the next one's business.
  void forgetReports();

 private:
  /// Longer than any real solution, and short enough to multiply.
  static constexpr int kMostPlies = 9999;
  /// The visit of a report sent after its work had left the board.
  static constexpr int kNoVisit = -1;

  void addSigns();
  Clip& ms(int file, int rank) const;
  void showOpeningError();
  void hidePrompts();
  void tellLightBadge();
  /// Steps a delay that is running, and tells whether it has just ended.
  bool stepDelay(int& counter, int frames) const;

  /// What a report's reply does once its work has left the board. A session that has expired reaches neither.
  struct LateHandlers {
    ReplyHandler onReply;
    ReplyHandler onError;
  };
  /// The solver's first move, which either report carries.
  std::string firstHand() const;
  /// Sends either report. The request's handlers hear a reply while the work is still on the board, `late` after, and
  /// at once for a report sent when its work has left.
  void sendReport(Request request, LateHandlers late, bool onBoard = true);
  void keepReportTimed(int route);
  /// Stops waiting for the report, and tells whether its work is still on the board.
  bool abandonReport();
  void sendFestivalReport(const RunReport& report, bool onBoard);
  /// Ends the festival report that is out without its answer: when none has come in time, or when another report
  /// takes its channel. The server may have taken it, so it is kept as unsettled, and the festival's detail offers no
  /// run of that festival until the player has sent the report again.
  void giveUpFestivalReport();
  void displayMsg(const FormVars& reply);
  FormVars transRes(FormVars reply) const;
  void setParamText(const FormVars& result);
  void updateLights(const FormVars& reply);
  void updateStatus(const FormVars& result);
  /// Whether the answer counted.
  bool updateAnswerCnt(const FormVars& result);

  Numbered<Clip> signs_;
  /// Times the reports, apart from the frame listener that plays a work.
  Clip& reportClock_;
  OrvoConnector loader{*this};
  /// Apart from `loader`, so that opening the next work does not lose the experience of the last.
  OrvoConnector reportLoader_{*this};
  /// Changes whenever a work is opened or left, which tells a late reply from one that is still wanted.
  int visit_ = 0;
  int reportedVisit_ = kNoVisit;
  /// The festival of the last report sent; 0 for a work of the server.
  int reportedFestival_ = 0;
  /// No answer to the last report has been heard yet, nor has the app given up on it.
  bool reportOut_ = false;
  /// Frames since the last report was sent.
  int reportFrames_ = 0;
  RunReport festivalReport_;
  /// By festival.
  std::map<int, RunReport> unsettled_;
  bool started_ = false;
};

}  // namespace solvane
