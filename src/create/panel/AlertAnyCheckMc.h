#pragma once

#include "create/ChannelPool.h"
#include "create/CreationRecord.h"
#include "shell/common/EffectMc.h"
#include "shell/common/Screen.h"
#include "stage/TextField.h"

namespace solvane {

class CreateMc;

/// Asks before a paid check, waits for it without a time limit, and shows its result.
class AlertAnyCheckMc : public AppClip {
 public:
  enum Frame { Hidden = 1, Confirming = 2, Running = 3, Result = 4 };
  static constexpr auto kNoCheck = "0";

  AlertAnyCheckMc(Seat seat, CreateMc& screen);

  TextField& confirmTxt;
  TextField& underTxt;
  TextField& finishTxt;
  TextField& resultTxt;

  /// `CREATE_CHECK_TUME`, `CREATE_CHECK_SAME` or `kNoCheck`.
  std::string checkCode = kNoCheck;
  std::string resultFugo;
  std::string resultSameInfo;

  void confirm(std::string_view code);
  void under();
  // The result of a check that has just ended, and (2) of one that was bought earlier.
  void finish();
  void finishSame();
  void finish2();
  void finishSame2();

  void onYes();
  void onNo() { onBtnClose(); }
  void onBtnClose();

 private:
  /// What a request was about. Its result holds for that position only.
  struct Subject {
    std::string id;
    std::string csv;
    std::string code;
  };
  using Reader = void (AlertAnyCheckMc::*)(const FormVars&, const Subject&);

  static std::string getConfirmTextByCheckCode(std::string_view code);
  static std::string getUnderTextByCheckCode(std::string_view code);
  static std::string getFinishTextByCheckCode(std::string_view code);
  static std::string getFinishTextByCheckCode2(std::string_view code);

  void tumecheck();
  void samecheck();
  void request(const char* path, Reader reader);
  void tellTumecheck(const FormVars& reply, const Subject& subject);
  void tellSamecheck(const FormVars& reply, const Subject& subject);
  /// Stores the result and the coins, and gives true if the result is to be shown now.
  bool record(const FormVars& reply, const Subject& subject, const std::function<void(CreationRecord&)>& change);
  using Failure = EffectMc::Failure;
  /// A reply that lacks its result counts as a refusal.
  void fail(const Subject& subject, Failure failure);
  bool isShowing(const Subject& subject) const;
  void showResult(std::string_view code, const std::string& headline, const std::string& result);

  CreateMc& screen_;
  ChannelPool channels_{*this};
};

}  // namespace solvane
