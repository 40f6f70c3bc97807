#include "qt/QtHttp.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QIODevice>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>

#include "qt/Conversions.h"

namespace solvane {
namespace {

/// Well beyond the app's own time-outs, after which a late reply is still welcome.
constexpr int kGiveUpMilliseconds = 180'000;

/// A request body that goes out once. Should the connection drop after the server has read it, the toolkit would send
/// the request again by itself; since the server may already have acted on it, the request fails instead, and the
/// player decides whether to send it again. A reply that ends with its connection rather than at its stated length
/// can meet the same refusal, for the toolkit now and then asks to send again after such a reply.
class BodySentOnce : public QIODevice {
 public:
  BodySentOnce(QByteArray body, QObject* parent) : QIODevice(parent), body_(std::move(body)) {
    open(ReadOnly | Unbuffered);
  }

  qint64 size() const override { return body_.size(); }
  /// Forward only, once the first bytes are out.
  bool seek(qint64 to) override { return to >= handedOut_ && QIODevice::seek(to); }

 protected:
  qint64 readData(char* data, qint64 most) override {
    const qint64 count = std::min(most, body_.size() - pos());
    std::copy_n(body_.constData() + pos(), count, data);
    handedOut_ = std::max(handedOut_, pos() + count);
    return count;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray body_;
  qint64 handedOut_ = 0;
};

/// A reply that has failed, or finished, ends by itself; ending it again trips the toolkit.
bool isRunning(const QNetworkReply& reply) { return !reply.isFinished() && reply.error() == QNetworkReply::NoError; }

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

Http::Ticket QtHttp::send(Request request, Completion completion) {
  const Ticket ticket = ++lastTicket_;
  ++requestsOut_;
  if (!isAllowed(request.url)) {
    out_.emplace(ticket, nullptr);
    QTimer::singleShot(0, &network_, [this, ticket, completion] { complete(ticket, completion, std::nullopt); });
    return ticket;
  }

  QNetworkRequest outgoing(QUrl(toQt(request.url)));
  outgoing.setTransferTimeout(kGiveUpMilliseconds);
  outgoing.setAttribute(QNetworkRequest::Http2CleartextAllowedAttribute, false);
  if (request.form) outgoing.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  // Plain text must not leave this machine by way of a proxy.
  network_.setProxy(isLoopback(outgoing.url()) ? QNetworkProxy::NoProxy : QNetworkProxy::DefaultProxy);

  QNetworkReply* reply = request.form ? post(outgoing, *request.form) : network_.get(outgoing);
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] {
    if (reply->bytesAvailable() > kLargestBody && isRunning(*reply)) reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::finished, reply, [this, ticket, reply, completion] {
    reply->deleteLater();
    complete(ticket, completion, bodyOf(*reply));
  });
  out_.emplace(ticket, reply);
  return ticket;
}

void QtHttp::abort(Ticket ticket) {
  const auto found = out_.find(ticket);
  if (found == out_.end()) return;
  QNetworkReply* reply = found->second;
  out_.erase(found);
  --requestsOut_;
  // Which finishes it at once, unheard. One that has failed already comes to its end by itself, and is not heard then
  // either, since its ticket is no longer out.
  if (reply && isRunning(*reply)) reply->abort();
}

QNetworkReply* QtHttp::post(const QNetworkRequest& request, const std::string& form) {
  auto* body = new BodySentOnce(QByteArray::fromStdString(form), &network_);
  QNetworkReply* reply = network_.post(request, body);
  body->setParent(reply);
  return reply;
}

void QtHttp::complete(Ticket ticket, const Completion& completion, std::optional<std::string> body) {
  if (out_.erase(ticket) == 0) return;  // aborted
  --requestsOut_;
  completion(std::move(body));
  if (completed_) completed_();
}

void QtHttp::settle() {
  while (requestsOut_ > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace solvane
