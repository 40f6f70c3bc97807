/*
 * Opens web pages in the device's browser and tells the user when that fails. The two reward pages
 * go through openServerPage with their parameter in the query, while the history is posted.
 */
#include "shell/Solvane.h"
#include "shell/common/AlertWindowMc.h"
#include "shell/login/OrvoUtil.h"
#include "util/Text.h"

namespace solvane {

using namespace SolvaneConst;

namespace {

constexpr auto kNotOpened = "ページを開けませんでした";

}  // namespace

void Solvane::openPage(const std::string& url) {
  if (url.empty()) {
    alert_window_mc.tell("このリンク先は設定されていません");
  } else if (!device().browser.open(url)) {
    alert_window_mc.tell(kNotOpened);
  }
}

void Solvane::onTumecoin() {
  const std::string key = OrvoUtil::getSessionKeyFromX(store());
  // The key is text and is encoded to keep the query whole; the numeric user id below needs no
  // encoding.
  openServerPage(URL_REWARD_QUORREL + ("?session_key=" + percentEncode(key)));
}

void Solvane::onCareward() { openServerPage(URL_REWARD_CA + ("?user_id=" + std::to_string(userId))); }

void Solvane::onCoinHistory() {
  // A post carries the user id as a field, and the domain is put before the path here.
  if (!device().browser.post(settings.DOMAIN + URL_COIN_HISTORY, {{"user_id", userId}}))
    alert_window_mc.tell(kNotOpened);
}

}  // namespace solvane
