#include "browse/description/DescriptionEditMc.h"

#include "art/Effects.h"
#include "browse/description/DescriptionMc.h"
#include "shell/Solvane.h"

namespace solvane {

using namespace SolvaneConst;

void DescriptionEditMc::display(const std::string& description, int work) {
  showScreen();
  oldDescription = description;
  descriptionTxt.setText(description);
  workId = work;
}

void DescriptionEditMc::onBtnCreateSave() { descriptionTxt.text() == oldDescription ? unDisplay() : saveDescription(); }

void DescriptionEditMc::saveDescription() {
  const int work = workId;
  const std::string typed = descriptionTxt.text();
  // After a failure of the connection or the server the editor stays open, so that the text can be sent again.
  const auto fail = [this, work] {
    if (work == workId) announce(false);
  };
  loader.request({
      .path = std::string(URL_SAVE_DESCRIPTION) + "/" + std::to_string(work),
      .fields = {{"work_id", work}, {"description", typed}},
      .loadingFlg = &loadingFlg,
      .onReply = [this, work, typed](const FormVars& reply) { tellSaveDescription(work, typed, reply); },
      .onError = [fail](const FormVars&) { fail(); },
      .onNoReply = fail,
  });
}

void DescriptionEditMc::tellSaveDescription(int work, const std::string& description, const FormVars& reply) {
  const bool saved = reply.get("r") == FLG_ON;
  if (saved) root().description_mc.adoptDescription(work, description);
  if (work != workId || work != root().description_mc.workId) return;
  announce(saved);
  // What was typed while the request was out is not saved yet.
  if (descriptionTxt.text() == description) return unDisplay();
  if (saved) oldDescription = description;
}

void DescriptionEditMc::announce(bool saved) {
  (saved ? effect_unsave_mc : effect_save_mc).show(1);
  (saved ? effect_save_mc : effect_unsave_mc).play(art::PassingEffect::kStartFrame);
}

}  // namespace solvane
