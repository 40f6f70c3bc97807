#pragma once

#include <QNetworkAccessManager>

#include <map>

#include "stage/Device.h"

namespace solvane {

/// HTTPS with the certificate checked, and plain HTTP to this machine only. Redirects are not followed.
class QtHttp : public Http {
 public:
  static constexpr qint64 kLargestBody = 4 << 20;

  QtHttp();
  ~QtHttp() override;

  Ticket send(Request request, Completion completion) override;
  void abort(Ticket ticket) override;

  /// Called after each completion has run.
  void onCompleted(std::function<void()> listener) { completed_ = std::move(listener); }
  /// Runs the event loop until no request is out.
  void settle();

  static bool isAllowed(const std::string& url);

 private:
  QNetworkReply* post(const QNetworkRequest& request, const std::string& form);
  void complete(Ticket ticket, const Completion& completion, std::optional<std::string> body);

  QNetworkAccessManager network_;
  std::function<void()> completed_;
  int requestsOut_ = 0;
  Ticket lastTicket_ = 0;
  /// The requests out, by ticket; null for one that is refused before it goes out.
  std::map<Ticket, QNetworkReply*> out_;
};

}  // namespace solvane
