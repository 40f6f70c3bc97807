#include "shell/OrvoConnector.h"

#include <limits>
#include <utility>

#include "shell/Solvane.h"
#include "shell/common/EffectMc.h"
#include "shell/login/LoadingMc.h"
#include "shell/login/LoginMc.h"
#include "shell/login/OrvoConst.h"
#include "shell/login/OrvoUtil.h"

namespace solvane {

using namespace SolvaneConst;

OrvoConnector::OrvoConnector(Clip& owner) : root_(rootOf(owner)), loader_(root_.device().http) {}

int OrvoConnector::r() const { return OrvoUtil::r(root_.device().random); }

void OrvoConnector::request(Request request) {
  send(std::move(request), root_.login_mc.loading_mc);
  startWaiting(root_.login_mc.loading_mc);
}

void OrvoConnector::requestForCheck(Request request) {
  send(std::move(request), root_.login_mc.loading_mc2);
  startWaiting(root_.login_mc.loading_mc2);
}

void OrvoConnector::checkRequest(Request request) { send(std::move(request), root_.login_mc.loading_mc); }

void OrvoConnector::cancel() {
  loader_.cancel();
  awaitsTimeOut_.reset();
  indicator_ = nullptr;
  onNoReply_ = nullptr;
  connectionFailed_ = false;
  noReplyHeard_ = false;
}

void OrvoConnector::giveUp() {
  if (isLoading() && !awaitsTimeOut_) hearNoReply(true);
}

void OrvoConnector::startWaiting(Clip& indicator) {
  indicator.play(LoadingMc::Running);
  indicator_ = &indicator;
  root_.login_mc.startTimer();
  awaitsTimeOut_ = std::make_shared<LoginMc::TimeOutWaiter>([this](bool timedOut) { endWaiting(timedOut); });
  root_.login_mc.awaitTimeOut(awaitsTimeOut_);
}

void OrvoConnector::endWaiting(bool timedOut) {
  // However it ended, the counter no longer holds the request, which can time out no more.
  awaitsTimeOut_.reset();
  // A reply that is lost may still come, and is heard then; a failure from now on is heard when it comes.
  if (timedOut || connectionFailed_) hearNoReply(!timedOut);
}

void OrvoConnector::fail() {
  // Heard of only when the counter ends, as a reply that never came would be.
  if (awaitsTimeOut_) {
    connectionFailed_ = true;
    return;
  }
  hearNoReply(true);
}

void OrvoConnector::hearNoReply(bool late) {
  connectionFailed_ = false;
  if (std::exchange(noReplyHeard_, true)) return;
  if (late && indicator_) showFailure(*indicator_);
  if (const Action onNoReply = std::exchange(onNoReply_, nullptr)) onNoReply();
}

void OrvoConnector::showFailure(Clip& indicator) {
  LoginMc& panel = root_.login_mc;
  // As the time-out shows it. The shared indicator may be running for a newer request meanwhile; the check's is its
  // own.
  if (&indicator != &panel.loading_mc) indicator.show(OrvoConst::LOADING_STOP);
  if (!panel.timer_play_flg) panel.loading_mc.play(LoadingMc::Failed);
}

void OrvoConnector::send(Request request, Clip& indicator) {
  awaitsTimeOut_.reset();
  indicator_ = nullptr;
  connectionFailed_ = false;
  noReplyHeard_ = false;
  onNoReply_ = request.onNoReply;
  if (request.loadingFlg) *request.loadingFlg = true;
  if (request.route) root_.connectCode = *request.route;
  if (request.withSession) {
    FormVars fields{{"session_key", root_.login_mc.getUserSessionKey()}, {"game_id", GAME_ID}};
    fields.merge(request.fields);
    request.fields = std::move(fields);
  }

  const std::string url = root_.settings.DOMAIN + request.path + "?" + std::to_string(r());
  const int logouts = root_.login_mc.logoutCount();
  loader_.post(url, request.fields, [this, request, &indicator, logouts](const std::optional<FormVars>& reply) {
    // What was asked for one user must not give the next one its key, its record or its expiry.
    const bool sameUser = !request.withSession || logouts == root_.login_mc.logoutCount();
    if (reply && sameUser) return receive(request, indicator, *reply);
    if (!reply && sameUser) return fail();
    awaitsTimeOut_.reset();
    if (reply) response(request, indicator);
    hearNoReply(false);
  });
}

void OrvoConnector::response(const Request& request, Clip& indicator) {
  indicator.show(OrvoConst::LOADING_STOP);
  root_.login_mc.stopTimer();
  if (request.loadingFlg) *request.loadingFlg = false;
}

void OrvoConnector::receive(const Request& request, Clip& indicator, const FormVars& reply) {
  awaitsTimeOut_.reset();
  onNoReply_ = nullptr;
  const bool loggedOut = request.checksSession && root_.sessionError(reply);
  response(request, indicator);

  const bool failed = !reply.get("error").empty() && reply.number("error") != 0;
  if (failed && request.showsError && !loggedOut) root_.effect_mc.connectError(EffectMc::Failure::Refused);
  if (!failed) takeBalance(reply);
  if (const ReplyHandler& handler = failed ? request.onError : request.onReply) handler(reply);
}

void OrvoConnector::takeBalance(const FormVars& reply) {
  if (const auto coins = reply.number("tc").within(0, std::numeric_limits<int>::max())) {
    root_.userRecord().set("tc", *coins);
  }
}

}  // namespace solvane
