/*
 * Loads a creation by its owner and number and checks what a request says about its position, for
 * the handlers that change, check or review creations.
 */
#include "features/create/Creation.h"

#include "comshogi/ShogiUtil.h"
#include "core/Rules.h"
#include "features/accounts/User.h"
#include "util/Text.h"

namespace solvane::server {

// Trimming is for the test alone; a title with other characters keeps its blanks.
std::string Creation::shownTitle() const { return trim(title).empty() ? "無題" : title; }

void requireCreator(const Request& request) {
  require(userOf(request).level >= rules::kCreationLevel, Refusal::NotAllowed);
}

Creation ownCreation(const Request& request, std::string_view key) {
  using std::string;
  // The selected columns fill Creation's fields by position, so both orders must change together.
  return std::make_from_tuple<Creation>(
      required(request.db.first<Id, CreationStatus, Id, string, string, bool, string, string, string>(
          "SELECT id, status, work_id, position, line, finished, title, comment, pre_description"
          " FROM creations WHERE user_id = ? AND number = ?",
          request.userId, request.positive(key))));
}

Creation ownCreationAtPosition(const Request& request, std::string_view key) {
  Creation creation = ownCreation(request, key);
  require(request.form.get("csv") == creation.csv);
  return creation;
}

Ban askedBoard(const Request& request, int turnCode) {
  const std::string& csv = request.form.get("csv");
  // Each square or piece entry has a fixed size, so a wrong length is refused before parsing.
  require(csv.size() == ShogiConst::KOMA_COUNT * kCsvEntrySize);
  return required(ShogiUtil::getBanByCsvAndTc(csv, turnCode));
}

}  // namespace solvane::server
