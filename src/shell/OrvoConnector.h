#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "stage/Clip.h"
#include "stage/Loader.h"

namespace solvane {

class Solvane;

using ReplyHandler = std::function<void(const FormVars& reply)>;

/// One exchange with the app server. Let the handlers capture the work, creation or page that was asked for: a reply
/// is filed under that, and drawn only if the screen still shows it.
struct Request {
  /// After the server base.
  std::string path;
  FormVars fields;
  /// Puts `session_key` and `game_id` before the fields. Only the login requests choose their own.
  bool withSession = true;
  /// Set now and cleared when the reply comes.
  bool* loadingFlg = nullptr;
  /// The root's `connectCode` for this request; left as it is if empty.
  std::optional<int> route;
  /// An expired session logs the user out.
  bool checksSession = false;
  /// Any other error plays the connection-error effect.
  bool showsError = false;

  /// Never sees a reply that carries `error`, so a failure cannot pass for a success.
  ReplyHandler onReply;
  ReplyHandler onError;
  /// No reply came before the shared time-out, whether the connection failed or the reply is lost; a reply that comes
  /// later is still heard. A failed connection says nothing before then: it is as good as a reply that never came.
  /// Once the counter has ended without it, by another reply, the request can no longer time out, so a failure is
  /// heard as soon as it comes, with the indicator's failure as at a time-out. A request sent without the counter has
  /// no time-out, so its failure is heard at once, and so is a reply for a user who has since logged out. Heard once
  /// at most for each request.
  Action onNoReply;
};

/// A screen's channel to the app server. A request replaces the one that is still out on the same channel.
class OrvoConnector {
 public:
  explicit OrvoConnector(Clip& owner);

  /// With the loading indicator and the shared time-out counter.
  void request(Request request);
  /// The same with the indicator of the extra-solution check.
  void requestForCheck(Request request);
  /// With neither indicator nor counter, though its reply stops both.
  void checkRequest(Request request);

  /// The reply to the request that is out will not be heard.
  void cancel();
  /// The screen no longer waits for the request, which the counter no longer holds: its failure is heard now, as at a
  /// time-out, and a reply that still comes is heard too.
  void giveUp();
  /// Also while a request whose connection failed waits for the time-out, and after its time-out while its reply may
  /// still come.
  bool isLoading() const { return loader_.isLoading() || connectionFailed_; }
  /// A request is out whose failure has not been heard. A screen that takes one press at a time asks this: once the
  /// player has been told that the request failed, a press sends it again, in place of the one still out.
  bool awaitsReply() const { return isLoading() && !noReplyHeard_; }

  /// The cache-buster.
  int r() const;

 private:
  void startWaiting(Clip& indicator);
  void send(Request request, Clip& indicator);
  /// Closes the request out.
  void response(const Request& request, Clip& indicator);
  void receive(const Request& request, Clip& indicator, const FormVars& reply);
  /// A reply that changes the coin balance tells it under `tc`, whichever screen asked.
  void takeBalance(const FormVars& reply);
  /// The shared counter has ended with the request still out: by its time-out, or by another reply.
  void endWaiting(bool timedOut);
  /// The connection failed, or its reply is no form.
  void fail();
  /// `late`: neither the time-out nor the request's own reply tells the player, so its indicator does.
  void hearNoReply(bool late);
  void showFailure(Clip& indicator);

  Solvane& root_;
  Loader loader_;
  /// Set while the request that is out waits for the shared counter to end; the counter holds it only weakly.
  std::shared_ptr<std::function<void(bool)>> awaitsTimeOut_;
  /// The indicator of the request that is out, if it has one.
  Clip* indicator_ = nullptr;
  Action onNoReply_;
  bool connectionFailed_ = false;
  bool noReplyHeard_ = false;
};

}  // namespace solvane
