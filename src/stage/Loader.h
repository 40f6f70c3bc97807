#pragma once

#include <functional>
#include <memory>

#include "stage/Device.h"

namespace solvane {

/// A channel with at most one request out: a new one replaces it and its handler.
class Loader {
 public:
  explicit Loader(Http& http) : http_(http) {}

  void load(Http::Request request, Http::Completion handler);
  /// Posts a form. The handler gets nothing when no reply came or the reply is no form.
  void post(const std::string& url, const FormVars& form, std::function<void(std::optional<FormVars>)> handler);
  /// The request still reaches the server, but its reply is not heard.
  void cancel() { handler_.reset(); }
  bool isLoading() const { return handler_ != nullptr; }

 private:
  Http& http_;
  std::shared_ptr<Http::Completion> handler_;
};

}  // namespace solvane
