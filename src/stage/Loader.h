#pragma once

#include <functional>
#include <memory>

#include "stage/Device.h"

namespace solvane {

/// A channel with at most one request out: a new one replaces it and its handler. A request that is replaced or
/// cancelled is ended on the network too, so that nothing the app has given up on stays out.
class Loader {
 public:
  explicit Loader(Http& http) : http_(http) {}

  void load(Http::Request request, Http::Completion handler);
  /// Posts a form. The handler gets nothing when no reply came or the reply is no form.
  void post(const std::string& url, const FormVars& form, std::function<void(std::optional<FormVars>)> handler);
  /// Its reply is not heard. The server may have taken it already.
  void cancel();
  bool isLoading() const { return handler_ != nullptr; }

 private:
  Http& http_;
  std::shared_ptr<Http::Completion> handler_;
  Http::Ticket ticket_ = 0;
};

}  // namespace solvane
