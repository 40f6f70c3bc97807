#pragma once

#include <functional>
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
  /// The connection failed, or the reply was for a user who has since logged out. The time-out is not affected.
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
  void cancel() { loader_.cancel(); }
  bool isLoading() const { return loader_.isLoading(); }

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

  Solvane& root_;
  Loader loader_;
};

}  // namespace solvane
