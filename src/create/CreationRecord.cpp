/*
 * Turns one row of the list reply into a record and answers questions about its status and
 * message. The replies' values stay strings here, and status() reads okflg anew at each call, so a
 * change of okflg takes effect at once.
 */
#include "create/CreationRecord.h"

#include <algorithm>

#include "comshogi/ShogiUtil.h"
#include "shell/SolvaneUtil.h"

namespace solvane {

CreationRecord CreationRecord::read(const FormVars& row) {
  CreationRecord record;
  record.id = row.get("id");
  record.name = row.text("name");
  record.comment = row.text("comment");
  record.pre_description = row.get("pre_description");
  record.message = row.text("message");
  record.upymd = row.text("upymd");
  record.okflg = row.get("okflg");
  // The position is compared as text elsewhere, such as with DEFAULT_CSV, so it needs the second
  // king from the start.
  record.csv = ShogiUtil::addGyoku(row.get("csv"));
  record.tume_check = row.get("tumecheck");
  record.same_check = row.get("samecheck");
  record.yodume_check = row.get("yodumecheck");
  record.author_str = row.text("authorstr");
  record.tume_str = SolvaneUtil::transReturnString(row.text("tumestr"));
  record.same_str = SolvaneUtil::transReturnString(row.text("samestr"));
  record.yodume_str = row.text("yodumestr");
  record.answer_csv = row.get("answer_csv");
  record.finish_flg = row.get("finish_flg");
  record.hope_priority = row.get("hope_priority");
  record.user_reject = row.get("user_reject");
  record.fesng = row.get("fesng");
  for (int slot = 1; slot <= kPreTagCount; ++slot) {
    const std::string key = "pre_tag" + std::to_string(slot);
    // Slot 1 reads "pre_tag1_id" and "pre_tag1_name" into pre_tags[0]. An id that is no number
    // becomes 0, the empty slot.
    record.pre_tags[slot - 1] = {row.number(key + "_id").intOr(0), row.text(key + "_name")};
  }
  return record;
}

CreationRecord::Status CreationRecord::status() const {
  // Clamping keeps the cast within the enum: a flag of "7" counts as Acknowledged.
  return static_cast<Status>(Number(okflg).clamped(Unsent, Acknowledged));
}

bool CreationRecord::hasMessage() const { return !message.empty() && message != "_x" && message != "_x_x"; }

bool CreationRecord::isAcceptedWith(std::string_view codeLetters) const {
  // The braces build a two-character string. The search starts at index 1, so "ok f" carries the
  // code f, but " f" does not.
  const auto isCarried = [this](char letter) { return message.find(std::string{' ', letter}, 1) != message.npos; };
  return status() >= Accepted && std::ranges::any_of(codeLetters, isCarried);
}

void CreationRecord::replacePosition(std::string position) {
  csv = std::move(position);
  tume_check = same_check = yodume_check = SolvaneConst::FLG_OFF;
  for (std::string* text :
       {&author_str, &tume_str, &same_str, &yodume_str, &answer_csv, &finish_flg, &hope_priority, &user_reject}) {
    text->clear();
  }
  // The name, comment, description, message and status stay, as they do not depend on the
  // position.
  pre_tags = {};
}

}  // namespace solvane
