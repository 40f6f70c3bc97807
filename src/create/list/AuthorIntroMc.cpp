/*
 * Lets the author edit the introduction in a popup and sends it to the server. The text comes from
 * the creation screen's list data and goes back there when the reply arrives, so the next opening
 * starts from what was saved.
 */
#include "create/list/AuthorIntroMc.h"

#include "art/Panels.h"
#include "create/CreateMc.h"
#include "shell/Solvane.h"
#include "shell/common/Buttons.h"
#include "shell/common/EffectMc.h"

namespace solvane {
namespace {

constexpr Rect kPanel{24, 180, 432, 400};
constexpr Rect kEntry{44, 268, 392, 232};
constexpr std::size_t kLongestIntroduction = 400;

void drawEditor(Picture& picture, Rect) {
  art::drawScrim(picture);
  art::drawPanel(picture, kPanel, "作者紹介");
  picture.text("あなたの作者ページに載る紹介文です。", {44, 232, 392, 28}, art::kNote.centered());
}

}  // namespace

AuthorIntroMc::AuthorIntroMc(Seat seat, CreateMc& screen)
    : Popup(seat, art::onFrames({Shown}, drawEditor)),
      authorCommentTxt(add<EntryField>({"authorCommentTxt", kEntry, {Shown}}, art::kBody.wrapped(),
                                       EntryField::Mode::Lines, art::drawEntry)),
      screen_(screen) {
  authorCommentTxt.limit(kLongestIntroduction).hint("好きな手筋や作風など");
  add<BtnCloseMc>({"btn_close_mc", art::closeBoxOf(kPanel), {Shown}}, *this);
  add<BtnSaveMc>({"btn_save_mc", {140, 514, 200, 48}, {Shown}}, *this);
}

void AuthorIntroMc::display(std::string_view text) {
  authorCommentTxt.setText(text);
  display();
}

void AuthorIntroMc::onSave() {
  const std::string text = authorCommentTxt.text();
  // The reply handler keeps its own copy of the text, so typing while the request is out does not
  // change what is stored as saved.
  loader.request({.path = SolvaneConst::URL_AUTHOR_COMMENT,
                  .fields = {{"author_comment", text}},
                  .showsError = true,
                  .onReply = [this, text](const FormVars&) {
                    // Drops the author detail held by the root, which may still contain the old
                    // text.
                    root().authorDetail.clear();
                    screen_.createData.authorComment = text;
                    // The data is updated even if the user has left the creation screen, but the
                    // effect is shown only while that screen is displayed.
                    if (screen_.displayFlg) root().effect_mc.doSave();
                  }});
}

}  // namespace solvane
