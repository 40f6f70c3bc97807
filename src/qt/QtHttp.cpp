#include "qt/QtHttp.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

#include "qt/Conversions.h"

namespace solvane {
namespace {

/// Well beyond the app's own time-outs, after which a late reply is still welcome.
constexpr int kGiveUpMilliseconds = 180'000;

bool isLoopback(const QUrl& url) { return url.host() == u"localhost" || QHostAddress(url.host()).isLoopback(); }

std::optional<std::string> bodyOf(QNetworkReply& reply) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply.error() != QNetworkReply::NoError || status / 100 != 2) return std::nullopt;
  if (reply.bytesAvailable() > QtHttp::kLargestBody) return std::nullopt;
  return reply.readAll().toStdString();
}

}  // namespace

QtHttp::QtHttp() { network_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy); }

QtHttp::~QtHttp() {
  for (QNetworkReply* reply : network_.findChildren<QNetworkReply*>()) reply->disconnect();
}

bool QtHttp::isAllowed(const std::string& url) {
  const QUrl parsed(toQt(url));
  if (!parsed.isValid() || parsed.host().isEmpty()) return false;
  return parsed.scheme() == u"https" || (parsed.scheme() == u"http" && isLoopback(parsed));
}

void QtHttp::send(Request request, Completion completion) {
  ++requestsOut_;
  if (!isAllowed(request.url)) {
    return QTimer::singleShot(0, &network_, [this, completion] { complete(completion, std::nullopt); });
  }

  QNetworkRequest outgoing(QUrl(toQt(request.url)));
  outgoing.setTransferTimeout(kGiveUpMilliseconds);
  outgoing.setAttribute(QNetworkRequest::Http2CleartextAllowedAttribute, false);
  if (request.form) outgoing.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  // Plain text must not leave this machine by way of a proxy.
  network_.setProxy(isLoopback(outgoing.url()) ? QNetworkProxy::NoProxy : QNetworkProxy::DefaultProxy);

  QNetworkReply* reply =
      request.form ? network_.post(outgoing, QByteArray::fromStdString(*request.form)) : network_.get(outgoing);
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] {
    if (reply->bytesAvailable() > kLargestBody) reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, completion] {
    reply->deleteLater();
    complete(completion, bodyOf(*reply));
  });
}

void QtHttp::complete(const Completion& completion, std::optional<std::string> body) {
  --requestsOut_;
  completion(std::move(body));
  if (completed_) completed_();
}

void QtHttp::settle() {
  while (requestsOut_ > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace solvane
