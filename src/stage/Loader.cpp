#include "stage/Loader.h"

namespace solvane {

void Loader::load(Http::Request request, Http::Completion handler) {
  cancel();
  handler_ = std::make_shared<Http::Completion>(std::move(handler));
  ticket_ = http_.send(std::move(request), [this, wanted = std::weak_ptr(handler_)](std::optional<std::string> body) {
    const auto handler = wanted.lock();
    if (!handler) return;  // replaced, cancelled, or the loader is gone
    handler_.reset();
    (*handler)(std::move(body));
  });
}

void Loader::cancel() {
  if (handler_) http_.abort(ticket_);
  handler_.reset();
}

void Loader::post(const std::string& url, const FormVars& form, std::function<void(std::optional<FormVars>)> handler) {
  load({url, form.encode()}, [handler = std::move(handler)](const std::optional<std::string>& body) {
    handler(body ? FormVars::parse(*body) : std::nullopt);
  });
}

}  // namespace solvane
