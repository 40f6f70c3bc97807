#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkReply>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "qt/LocalServer.h"
#include "qt/Offscreen.h"
#include "qt/QtBrowser.h"
#include "qt/QtHttp.h"

namespace solvane {
namespace {

/// Gives one fixed response to whatever it is asked.
class OneAnswerServer {
 public:
  explicit OneAnswerServer(QByteArray response) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this, response] {
      QTcpSocket* socket = server_.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, response] {
        heard += socket->readAll().toStdString();
        if (!heard.ends_with("a=1")) return;
        socket->write(response);
        socket->disconnectFromHost();
      });
    });
  }

  std::string url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
  }

  std::string heard;

 private:
  QTcpServer server_;
};

/// Reads what it is asked and never answers, but notes when the other side closes the connection.
class SilentServer {
 public:
  SilentServer() {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      QTcpSocket* socket = server_.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { heard += socket->readAll().toStdString(); });
      QObject::connect(socket, &QTcpSocket::disconnected, [this] { closed = true; });
    });
  }

  std::string url() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/"; }

  std::string heard;
  bool closed = false;

 private:
  QTcpServer server_;
};

/// Runs the event loop until `done` holds, for at most ten seconds.
template <class Done>
bool waitFor(Done done) {
  const QDeadlineTimer patience(10'000);
  while (!done() && !patience.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  return done();
}

/// A key and a certificate for 127.0.0.1 that a test trusts, made for these tests alone.
constexpr auto kLoopbackKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg1LBc7To7aonZZL5c
onYbMzAWf8RRGUK1dVQYEEnYCdihRANCAAQfEskBXDQ/CoDpg06Rze8fwGb5Lfm3
G87WgSEkZJ0tI6AqvDmcQJGd3xJ8DFc5k26FezfBYCq0KZgEFPJFT5si
-----END PRIVATE KEY-----)";
constexpr auto kLoopbackCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBkTCCATagAwIBAgIUJcElbzJRD4d8KVWWf7aSgef6aVkwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTEyNDc0MFoYDzIxMjYxMjA1
MTI0NzQwWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQfEskBXDQ/CoDpg06Rze8fwGb5Lfm3G87WgSEkZJ0tI6AqvDmcQJGd
3xJ8DFc5k26FezfBYCq0KZgEFPJFT5sio2QwYjAdBgNVHQ4EFgQUMN6Tng0L3PUc
Mxi+xt35JdVOqaswHwYDVR0jBBgwFoAUMN6Tng0L3PUcMxi+xt35JdVOqaswDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0kAMEYC
IQDHoC5utoY+qggq8buzOeyeyOJrMeGDZIG1FXBh78fNnAIhAIBCmh8PDI5m3VlZ
12ytrm4117PI1NPOlmBDQ7VTO/BI
-----END CERTIFICATE-----)";

QSslCertificate loopbackCertificate() { return QSslCertificate(QByteArray(kLoopbackCertificate)); }

/// Trusts the loopback certificate while it lives.
class TrustsLoopback {
 public:
  TrustsLoopback() {
    QSslConfiguration trusting = before_;
    trusting.addCaCertificate(loopbackCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
  }
  ~TrustsLoopback() { QSslConfiguration::setDefaultConfiguration(before_); }
  TrustsLoopback(const TrustsLoopback&) = delete;
  TrustsLoopback& operator=(const TrustsLoopback&) = delete;

 private:
  const QSslConfiguration before_ = QSslConfiguration::defaultConfiguration();
};

/// Answers the first request on a connection that it keeps open, and drops the connection of every later request once
/// it has read it whole, as a server does that goes down while acting on it.
class DropsAfterOneServer {
 public:
  explicit DropsAfterOneServer(bool secure) : secure_(secure) {
    if (secure) {
      auto tls = std::make_unique<QSslServer>();
      QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
      configuration.setLocalCertificate(loopbackCertificate());
      configuration.setPrivateKey(QSslKey(QByteArray(kLoopbackKey), QSsl::Ec));
      tls->setSslConfiguration(configuration);
      server_ = std::move(tls);
    }
    server_->listen(QHostAddress::LocalHost);
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, [this] {
      QTcpSocket* socket = server_->nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
        std::string& heard = connections_[socket];
        heard += socket->readAll().toStdString();
        if (!heard.ends_with("=1")) return;
        bodies.push_back(heard.substr(heard.rfind('\n') + 1));
        heard.clear();
        if (bodies.size() == 1) return void(socket->write("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nr=1"));
        socket->abort();
      });
    });
  }

  std::string url() const {
    const std::string scheme = secure_ ? "https" : "http";
    return scheme + "://127.0.0.1:" + std::to_string(server_->serverPort()) + "/vlm/";
  }

  /// The body of each request that it read, in order.
  std::vector<std::string> bodies;

 private:
  bool secure_;
  std::unique_ptr<QTcpServer> server_ = std::make_unique<QTcpServer>();
  std::map<QTcpSocket*, std::string> connections_;
};

struct Network : testing::Test {
  std::optional<std::string> fetch(const Http::Request& request) {
    std::optional<std::string> reply = "not completed";
    http.send(request, [&](std::optional<std::string> body) { reply = std::move(body); });
    EXPECT_EQ(reply, "not completed");
    http.settle();
    return reply;
  }

  Offscreen toolkit;
  QtHttp http;
};

TEST_F(Network, APathGoesOutExactlyAsGiven) {
  const OneAnswerServer server("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nr=1");
  EXPECT_EQ(fetch({server.url("/vlm/works/getWorkDetail//7?42"), "a=1"}), "r=1");
  EXPECT_TRUE(server.heard.starts_with("POST /vlm/works/getWorkDetail//7?42 HTTP/1.1")) << server.heard;
  EXPECT_NE(server.heard.find("application/x-www-form-urlencoded"), std::string::npos);
}

TEST_F(Network, OnlyAWholeSuccessfulResponseIsAReply) {
  const QByteArray responses[] = {
      "HTTP/1.1 500 Oops\r\n\r\nr=1",
      "HTTP/1.1 302 Found\r\nLocation: /other\r\n\r\nr=1",
      "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nr=1",
      "HTTP/1.1 200 OK\r\n\r\nr=" + QByteArray(QtHttp::kLargestBody, '1'),
  };
  for (const QByteArray& response : responses) {
    const OneAnswerServer server(response);
    EXPECT_FALSE(fetch({server.url(), "a=1"})) << response.left(40).toStdString();
  }
  const std::string closed = OneAnswerServer("").url();
  EXPECT_FALSE(fetch({closed, "a=1"}));
}

TEST_F(Network, ARequestThatReachedTheServerIsNeverSentAgainByItself) {
  const TrustsLoopback trust;
  for (const bool secure : {false, true}) {
    DropsAfterOneServer server(secure);
    EXPECT_EQ(fetch({server.url(), "first=1"}), "r=1") << server.url();
    EXPECT_FALSE(fetch({server.url(), "report=1"}));
    EXPECT_EQ(server.bodies, (std::vector<std::string>{"first=1", "report=1"})) << server.url();
  }
}

TEST_F(Network, ARequestThatIsGivenUpOnIsEndedAndNeverCompletes) {
  SilentServer server;
  bool completed = false;
  const Http::Ticket ticket = http.send({server.url(), "report=1"}, [&](auto) { completed = true; });
  ASSERT_TRUE(waitFor([&] { return server.heard.ends_with("report=1"); }));
  http.abort(ticket);
  EXPECT_TRUE(waitFor([&] { return server.closed; })) << "the connection stays open";
  http.abort(ticket);
  http.settle();

  http.abort(http.send({"file:///etc/passwd"}, [&](auto) { completed = true; }));
  http.settle();
  QCoreApplication::processEvents();
  EXPECT_FALSE(completed);
}

/// Runs an action once, between the two events by which a failed reply reaches the app: its error, then its end.
class BetweenErrorAndEnd : public QObject {
 public:
  explicit BetweenErrorAndEnd(std::function<void()> action) : action_(std::move(action)) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~BetweenErrorAndEnd() override { QCoreApplication::instance()->removeEventFilter(this); }

  bool ran = false;

 protected:
  bool eventFilter(QObject* object, QEvent*) override {
    const auto* reply = qobject_cast<QNetworkReply*>(object);
    if (!ran && reply && reply->error() != QNetworkReply::NoError && !reply->isFinished()) {
      ran = true;
      action_();
    }
    return false;
  }

 private:
  std::function<void()> action_;
};

std::vector<std::string> warnings;

void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg) warnings.push_back(message.toStdString());
}

TEST_F(Network, ARequestGivenUpOnAfterItsConnectionFailedIsNotEndedTwice) {
  DropsAfterOneServer server(false);
  ASSERT_EQ(fetch({server.url(), "first=1"}), "r=1");
  bool completed = false;
  const Http::Ticket ticket = http.send({server.url(), "report=1"}, [&](auto) { completed = true; });
  warnings.clear();
  const QtMessageHandler before = qInstallMessageHandler(keepWarning);
  {
    const BetweenErrorAndEnd giveUp([&] { http.abort(ticket); });
    EXPECT_TRUE(waitFor([&] { return giveUp.ran; })) << "the failure came in one event";
    for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents();
  }
  qInstallMessageHandler(before);
  EXPECT_FALSE(completed);
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST_F(Network, PlainHttpStaysOnThisMachine) {
  for (const char* url : {"https://app.test/vlm/", "http://localhost:1/", "http://[::1]:1/", "http://127.0.0.2/"}) {
    EXPECT_TRUE(QtHttp::isAllowed(url)) << url;
  }
  for (const char* url :
       {"http://app.test/", "http://127.0.0.1@app.test/", "http://localhost.app.test/", "ftp://localhost/"}) {
    EXPECT_FALSE(QtHttp::isAllowed(url)) << url;
  }
  EXPECT_FALSE(fetch({"file:///etc/passwd"}));
}

TEST_F(Network, ALocalServerThatDiesComesBackAtItsAddress) {
  const QTemporaryDir folder;
  LocalServer server(folder.path().toStdString());
  const std::string base = server.baseAddress();
  ASSERT_TRUE(fetch({base + "webs/index"}));

  const Http::Request firstInfo{base + "users/getFirstInfo/?1", "session_key=1&game_id=2"};
  const qint64 first = server.processId();
  ASSERT_EQ(::kill(static_cast<pid_t>(first), SIGKILL), 0);
  const QDeadlineTimer patience(30'000);
  while (!(fetch(firstInfo) && server.processId() != first)) ASSERT_FALSE(patience.hasExpired());
}

TEST_F(Network, TheBrowserPostsThroughAPageThatIsServedOnce) {
  std::vector<std::string> launched;
  QtBrowser browser([&](const QUrl& url) { return launched.push_back(url.toString().toStdString()), true; });
  EXPECT_FALSE(browser.open("file:///etc/passwd"));
  EXPECT_FALSE(browser.post("javascript:x", {}));
  ASSERT_TRUE(browser.post("https://app.test/coinHistory/", {{"user_id", "\"><b>"}}));
  ASSERT_EQ(launched.size(), 1U);

  EXPECT_FALSE(fetch({launched[0] + "x"}));
  const std::string page = fetch({launched[0]}).value();
  EXPECT_NE(page.find(R"(method="post" action="https://app.test/coinHistory/")"), std::string::npos);
  EXPECT_NE(page.find(R"(name="user_id" value="&quot;&gt;&lt;b&gt;")"), std::string::npos);
  // Or the form would come from another origin of this machine, which a local server refuses.
  EXPECT_NE(page.find(R"(<meta name="referrer" content="no-referrer">)"), std::string::npos);
  EXPECT_FALSE(fetch({launched[0]}));
}

}  // namespace
}  // namespace solvane
