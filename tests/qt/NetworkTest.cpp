#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <csignal>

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
  const OneAnswerServer server("HTTP/1.1 200 OK\r\n\r\nr=1");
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
  LocalServer server(folder.path());
  const std::string page = server.baseAddress() + "webs/index";
  ASSERT_TRUE(fetch({page}));

  const qint64 first = server.processId();
  ASSERT_EQ(::kill(static_cast<pid_t>(first), SIGKILL), 0);
  const QDeadlineTimer patience(30'000);
  while (!(fetch({page}) && server.processId() != first)) ASSERT_FALSE(patience.hasExpired());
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
