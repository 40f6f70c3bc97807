/*
 * Sends the requests that block a comment's writer or release the blocks, and brings the settings
 * and the comment pages into line once a reply comes. Nothing local changes before that.
 */
#include "browse/comments/CommentPageListMc.h"
#include "browse/detail/WorkDetailMc.h"
#include "shell/Solvane.h"
#include "shell/settings/ProfileButtons.h"
#include "shell/settings/SettingMenuMc.h"
#include "util/Text.h"

namespace solvane {

using namespace SolvaneConst;

void Solvane::onBtnNgSet(int workId, std::string_view comment, int commentId) { setBl(workId, comment, commentId); }

void Solvane::setBl(int workId, std::string_view comment, int commentId) {
  // The comment is encoded while the fields are built, so the view need not outlive this call.
  loader.request({
      .path = URL_SET_BL + std::to_string(workId),
      .fields = {{"comment", percentEncode(comment)}, {"comment_id", commentId}},
      .showsError = true,
      .onReply = [this](const FormVars&) { onCompleteSetBl(); },
  });
}

void Solvane::onCompleteSetBl() {
  tellSetBl();
  workdetail_mc.comment_page_list_mc.displayBlock();
}

void Solvane::tellSetBl() { setting_menu_mc.bl_mc.disabledChange(FLG_ON); }

void Solvane::onBtnBlRelease() { releaseBl(); }

void Solvane::releaseBl() {
  loader.request({
      .path = URL_RELEASE_BL,
      .showsError = true,
      .onReply = [this](const FormVars&) { onCompleteReleaseBl(); },
  });
}

void Solvane::onCompleteReleaseBl() {
  setting_menu_mc.bl_mc.disabledChange(FLG_OFF);
  // Drops the pages of all works, since comments hidden by a block can belong to any of them.
  workdetail_mc.comment_page_list_mc.comment_page_list_data.clear();
}

}  // namespace solvane
