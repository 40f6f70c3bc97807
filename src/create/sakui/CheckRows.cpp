/*
 * Asks the rules board, without touching the screen, which checks the attacker has and how the
 * defender can answer one of them.
 */
#include "create/sakui/CheckRows.h"

#include "comshogi/ShogiUtil.h"

namespace solvane {

std::vector<std::string> checksOf(std::string_view csv) {
  std::vector<std::string> checks;
  if (const auto ban = ShogiUtil::getBanByCsvAndTc(csv, ShogiConst::TURN_CODE_SENTE)) {
    for (Xyxyn check : ban->getAbleHandsOnlyCheck(ShogiConst::KOMA_SENTE)) checks.push_back(check.str());
  }
  return checks;
}

CheckReplies getResponseCsvs(std::string_view csv, std::string_view check) {
  auto ban = ShogiUtil::getBanByCsvAndTc(csv, ShogiConst::TURN_CODE_SENTE);
  // All three strings stay empty here, whereas a mating check still fills `checkCsv` and leaves
  // the two lists empty.
  if (!ban) return {};
  ban->moveByXyxyn(check);
  CheckReplies replies{.checkCsv = ban->csv};
  for (Xyxyn reply : ban->getAbleHands()) {
    replies.xyxyns.append(reply.view()).append("@");
    replies.csvs.append(ban->after(reply).csv).append("@");
  }
  return replies;
}

}  // namespace solvane
