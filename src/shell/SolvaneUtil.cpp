/*
 * Reads and writes the user's local settings and turns piece, category and help numbers into what
 * the screens show. Each setting is a row in a table of `Setting` records, and the getters and
 * setters are thin calls on those rows. Nothing is cached: a getter reads the store each time. The
 * piece functions build a frame number in steps, from kind to promotion to owner to design.
 */
#include "shell/SolvaneUtil.h"

#include <array>

#include "art/Pieces.h"
#include "comshogi/ShogiUtil.h"

namespace solvane::SolvaneUtil {

using namespace SolvaneConst;

namespace {

/// A record with one property.
struct Setting {
  const char* word;
  const char* property;
  const char* fallback;

  // The version follows the word directly: `kSort` gives a name ending in `config_sortcode1`, and
  // `kTutorialStep`, whose word already ends in 1, one ending in `tutorialstep11`.
  std::string recordName() const { return std::string("orvoworks_solvane_") + word + std::to_string(SO_VERSION); }
  std::string text(const Store& store) const {
    const FormVars record = store.read(recordName());
    // The fallback is for a missing property only; one stored as empty text comes back empty.
    return record.has(property) ? record.get(property) : fallback;
  }
  // Text that is no number also yields the fallback: an unreadable `kDoubleTouch` gives 2. A
  // fallback that is itself no number gives 0.
  int number(const Store& store) const { return Number(text(store)).intOr(Number(fallback).intOr(0)); }
  void write(Store& store, FormVars::Value value) const { store.write(recordName(), {{property, std::move(value)}}); }
};

// The word and the property are the keys of saved data, so renaming either loses what users have
// stored. Rows may share the property "code" because each has its own record.
constexpr Setting kDesign{"config_designcode", "code", "1"};
constexpr Setting kLightBan{"config_lightbancode", "code", "1"};
constexpr Setting kTitleDisplay{"config_titledisplay", "code", "1"};
constexpr Setting kTopBack{"config_topbackcode", "code", "1"};
constexpr Setting kDoubleTouch{"config_doubletouch", "code", "2"};
constexpr Setting kSort{"config_sortcode", "code", "0"};
constexpr Setting kCondLevel{"cond_level", "lv", "1"};
constexpr Setting kTutorialStep{"tutorialstep1", "tutorial_step", "0"};
constexpr Setting kSakuiTutorial{"sakui_tutorial1", "flg", FLG_OFF};
constexpr Setting kSakui{"sakui", "info", ""};
constexpr Setting kMarquee{"marquee", "marquee", ""};
constexpr Setting kReview{"reviewflg", "reviewflg", ""};

}  // namespace

int getConfigDesignCode(const Store& store) { return kDesign.number(store); }
void setConfigDesignCode(Store& store, int code) { kDesign.write(store, code); }
int getConfigLightBanCode(const Store& store) { return kLightBan.number(store); }
void setConfigLightBanCode(Store& store, int code) { kLightBan.write(store, code); }
int getConfigTitleDisplayCode(const Store& store) { return kTitleDisplay.number(store); }
void setConfigTitleDisplayCode(Store& store, int code) { kTitleDisplay.write(store, code); }
int getConfigTopBackCode(const Store& store) { return kTopBack.number(store); }
void setConfigTopBackCode(Store& store, int code) { kTopBack.write(store, code); }
int getConfigDoubleTouchCode(const Store& store) { return kDoubleTouch.number(store); }
void setConfigDoubleTouchCode(Store& store, int code) { kDoubleTouch.write(store, code); }
int getSortCode(const Store& store) { return kSort.number(store); }
void setSortCode(Store& store, int code) { kSort.write(store, code); }
int getCondLevel(const Store& store) { return kCondLevel.number(store); }
void setCondLevel(Store& store, int level) { kCondLevel.write(store, level); }

std::string getTutorialStepFromSo(const Store& store) { return kTutorialStep.text(store); }
void changeTutorialStep(Store& store, std::string_view step) { kTutorialStep.write(store, step); }
std::string getSakuiTutorialFlg(const Store& store) { return kSakuiTutorial.text(store); }
void setSakuiTutorialFlg(Store& store, std::string_view flag) { kSakuiTutorial.write(store, flag); }
// The stored text is itself an encoded set of variables, written by `setSakuiInfo`. Text that
// can't be parsed gives an empty set instead of an error.
FormVars getSakuiInfo(const Store& store) { return FormVars::parse(kSakui.text(store)).value_or(FormVars{}); }
void setSakuiInfo(Store& store, const FormVars& info) { kSakui.write(store, info.encode()); }
std::string getMarqueeText(const Store& store) { return kMarquee.text(store); }
void setMarqueeText(Store& store, std::string_view text) { kMarquee.write(store, text); }
std::string getReviewFlg(const Store& store) { return kReview.text(store); }
// Can only turn the flag on; nothing here turns it off again.
void setReviewFlg(Store& store) { kReview.write(store, FLG_ON); }

int getKomaKindFromKomaNumber(int komaNumber) {
  // The number equal to `KOMA_COUNT` is taken out before the engine is asked, so that this piece
  // gets the `KOMA_KIND_OU` face.
  return komaNumber == ShogiConst::KOMA_COUNT ? KOMA_KIND_OU : ShogiUtil::getKknByKn(komaNumber);
}

// The third character is the owner and the fourth the promotion. Kind 1, promoted and the
// defender's, gives 1 + 10 + 20 = 31 before the design is applied. A code too short to hold a
// character skips that step, so it counts as unpromoted or as the attacker's.
int getKomaFrameFromXybn(int komaNumber, std::string_view xybn, int design) {
  int frame = getKomaKindFromKomaNumber(komaNumber);
  if (xybn.size() > 3 && xybn[3] == NARI_NARI) frame += art::kPromotedFrames;
  if (xybn.size() > 2 && xybn[2] == TEBAN_GOTE) frame += art::kDefenderFrames;
  return getKomaFrameInDesign(frame, design);
}

// Any design other than 2 is drawn as the first one.
int getKomaFrameInDesign(int frame, int design) { return design == 2 ? frame + art::kSecondDesignFrames : frame; }

bool isNarikomaKind(int kind) { return getNariFrame(kind).has_value(); }

std::optional<int> getNariFrame(int kind) { return ShogiUtil::getNariFrameByKkn(kind); }

std::string getCategoryNameBycategory(int category) {
  constexpr std::array kNames{"Easy", "Normal", "Hard", "Lunatic"};
  // Categories count from 1, so 1 is "Easy" and 4 is "Lunatic"; 0 or 5 takes the last text instead
  // of reading outside the array.
  return category >= 1 && category <= std::ssize(kNames) ? kNames[category - 1] : "famtasm";
}

std::optional<int> getFrameByHelpMenu(int topic) {
  // Entry n is the first page of topic n: topic 3 opens page 13. Topics outside 1 to 10 give no
  // page.
  constexpr std::array kFirstPages{3, 6, 13, 17, 28, 31, 33, 38, 39, 41};
  if (topic < 1 || topic > std::ssize(kFirstPages)) return std::nullopt;
  return kFirstPages[topic - 1];
}

std::string transReturnString(std::string text, std::string_view marker) {
  constexpr int kMostReplacements = 101;
  std::size_t at = 0;
  // The tests run from left to right, so an empty marker, which `find` would match everywhere,
  // ends the loop before any search. Each search resumes at the inserted "\r", so a marker that is
  // itself "\r" would match again and again; the limit of 101 stops that.
  for (int i = 0; i < kMostReplacements && !marker.empty() && (at = text.find(marker, at)) != std::string::npos; ++i) {
    text.replace(at, marker.size(), "\r");
  }
  return text;
}

}  // namespace solvane::SolvaneUtil
