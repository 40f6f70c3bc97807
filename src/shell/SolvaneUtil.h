#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/SolvaneConst.h"
#include "stage/Device.h"

namespace solvane::SolvaneUtil {

// The local settings store. A getter gives the default for what is missing; a setter writes at once.

int getConfigDesignCode(const Store& store);
void setConfigDesignCode(Store& store, int code);
int getConfigLightBanCode(const Store& store);
void setConfigLightBanCode(Store& store, int code);
int getConfigTitleDisplayCode(const Store& store);
void setConfigTitleDisplayCode(Store& store, int code);
int getConfigTopBackCode(const Store& store);
void setConfigTopBackCode(Store& store, int code);
int getConfigDoubleTouchCode(const Store& store);
void setConfigDoubleTouchCode(Store& store, int code);
int getSortCode(const Store& store);
void setSortCode(Store& store, int code);
int getCondLevel(const Store& store);
void setCondLevel(Store& store, int level);

std::string getTutorialStepFromSo(const Store& store);
void changeTutorialStep(Store& store, std::string_view step);
std::string getSakuiTutorialFlg(const Store& store);
void setSakuiTutorialFlg(Store& store, std::string_view flag);
FormVars getSakuiInfo(const Store& store);
void setSakuiInfo(Store& store, const FormVars& info);
std::string getMarqueeText(const Store& store);
void setMarqueeText(Store& store, std::string_view text);
std::string getReviewFlg(const Store& store);
void setReviewFlg(Store& store);

/// 1 to 9, or 0 for a number that is no piece's.
int getKomaKindFromKomaNumber(int komaNumber);
int getKomaFrameFromXybn(int komaNumber, std::string_view xybn, int design);
/// A piece frame of the first design (display kind, plus 10 when promoted, plus 20 for the defender's) in `design`.
int getKomaFrameInDesign(int frame, int design);
bool isNarikomaKind(int kind);
/// The promoted display kind, 10 to 15.
std::optional<int> getNariFrame(int kind);

std::string getCategoryNameBycategory(int category);
std::optional<int> getFrameByHelpMenu(int topic);

/// Turns the server's line-break markers into line breaks, the first 101 of them.
std::string transReturnString(std::string text, std::string_view marker = SolvaneConst::RETURN_MARKER);

}  // namespace solvane::SolvaneUtil
