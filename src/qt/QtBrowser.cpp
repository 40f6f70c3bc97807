/*
 * Opens web addresses in a browser, and posts forms by way of a page of its own. post() keeps the
 * page under a new path and opens that address; the browser's request then reaches serve() through
 * the event loop, which must go on running after post() has returned. One page is held at a time,
 * so another post() replaces one not yet fetched.
 */
#include "qt/QtBrowser.h"

#include <QTcpSocket>
#include <QUuid>
#include <utility>

#include "qt/Conversions.h"
#include "util/Text.h"
#include "util/Url.h"

namespace solvane {
namespace {

constexpr qint64 kLongestRequest = 16 << 10;

/// The page's own address is another port of this machine, which the local server would take for a foreign site. Told
/// to send no referrer, the browser posts the form with the origin "null" instead.
std::string formPage(const std::string& url, const FormVars& form) {
  std::string page = R"html(<!doctype html><meta charset="utf-8"><meta name="referrer" content="no-referrer">)html";
  page += R"html(<body onload="document.forms[0].submit()">)html";
  // A quote in a value would end its attribute early, hence the escaping.
  page += R"(<form method="post" action=")" + escapeHtml(url) + R"(">)";
  for (const auto& [name, value] : form) {
    page += R"(<input type="hidden" name=")" + escapeHtml(name) + R"(" value=")" + escapeHtml(value) + R"(">)";
  }
  return page + "<button>ページを開く</button></form>";
}

}  // namespace

QtBrowser::QtBrowser(std::function<bool(const QUrl&)> launch) : launch_(std::move(launch)) {
  QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      socket->setReadBufferSize(kLongestRequest);
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(*socket); });
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

bool QtBrowser::open(const std::string& url) { return isWebAddress(url) && launch_(QUrl(toQt(url))); }

bool QtBrowser::post(const std::string& url, const FormVars& form) {
  if (!isWebAddress(url)) return false;
  // Without a port given, the system picks a free one, which then serves later forms too.
  if (!server_.isListening() && !server_.listen(QHostAddress::LocalHost)) return false;
  formPath_ = "/" + QUuid::createUuid().toByteArray(QUuid::Id128);
  formPage_ = QByteArray::fromStdString(formPage(url, form));
  return open("http://127.0.0.1:" + std::to_string(server_.serverPort()) + formPath_.toStdString());
}

void QtBrowser::serve(QTcpSocket& socket) {
  // A request may come in pieces. Peeking leaves them in the buffer until the blank line that ends
  // the head is there.
  if (!socket.peek(kLongestRequest).contains("\r\n\r\n")) return;
  const bool wanted = socket.readAll().startsWith("GET " + formPath_ + " ") && !formPage_.isEmpty();
  // Takes the page out, so loading the address again gets a 404 and does not post the form twice.
  const QByteArray body = wanted ? std::exchange(formPage_, {}) : QByteArray();
  socket.write(QByteArray(wanted ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
               "\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\n\r\n" + body);
  socket.disconnectFromHost();
}

}  // namespace solvane
