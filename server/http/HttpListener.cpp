#include "http/HttpListener.h"

#include <algorithm>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <future>
#include <iostream>
#include <map>
#include <system_error>
#include <thread>
#include <vector>

#include "core/CannotStartThread.h"
#include "http/Connection.h"
#include "http/Reception.h"
#include "http/Workers.h"

namespace solvane::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

/// Requests answered at once, far more than the app sends at once. Those that wait for a search or a password hash
/// have threads beside these, as many as the server lets wait.
constexpr int kWorkers = 32;
constexpr const char* kServerError = "サーバーでエラーが起きました。\n";
/// How often the deadlines of connections are looked at.
constexpr auto kSweepPeriod = std::chrono::milliseconds(100);

}  // namespace

/// One thread accepts every connection, reads and writes them, and hands each request that has arrived whole to a
/// pool of workers.
class HttpListener::Loop {
 public:
  Loop(Server& server, int port, Options options)
      : server_(server), options_(std::move(options)), workers_(kWorkers + server.mostWaiting()) {
    listen(port);
    host_.clock = options_.clock;
    host_.requestTime = options_.requestTime;
    host_.answer = [this](Arrival request, ConnectionHost::Reply reply) {
      answer(std::move(request), std::move(reply));
    };
    host_.forget = [this](const Connection& connection) { forget(connection); };
    accept();
    sweep();
    try {
      thread_ = std::thread([this] { run(); });
    } catch (const std::system_error& failure) {
      throw CannotStartThread(failure.code());
    }
  }
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;
  ~Loop() { stop(); }

  int port() const { return port_; }

 private:
  /// A connection's own steps end only that connection when they throw. Whatever else escapes, as from within a
  /// library's write, is told, and the loop goes on: that connection ends by its deadline.
  void run() {
    for (;;) {
      try {
        context_.run();
        return;
      } catch (const std::exception& failure) {
        std::cerr << "solvane-server: a connection failed: " << failure.what() << '\n';
      }
    }
  }

  void listen(int port) {
    const tcp::endpoint address(asio::ip::make_address_v4(kLoopback), static_cast<unsigned short>(port));
    error_code failure;
    acceptor_.open(address.protocol(), failure);
    // Lets a restarted server take its port at once. Unlike SO_REUSEPORT, it lets no two servers share it.
    if (!failure) acceptor_.set_option(tcp::acceptor::reuse_address(true), failure);
    if (!failure) acceptor_.bind(address, failure);
    if (!failure) acceptor_.listen(asio::socket_base::max_listen_connections, failure);
    if (failure) {
      throw std::system_error(failure.value(), std::generic_category(),
                              "cannot listen on port " + std::to_string(port));
    }
    port_ = acceptor_.local_endpoint().port();
  }

  void accept() {
    acceptor_.async_accept([this](error_code failure, tcp::socket socket) {
      // An accept may have completed just before the stop closed the acceptor. Its socket closes unread.
      if (failure == asio::error::operation_aborted || host_.stopping) return;
      // As when the process has no file handle left: the next sweep tries again, rather than this one at once.
      if (failure) {
        acceptPaused_ = true;
        return;
      }
      try {
        admit(std::move(socket));
      } catch (const std::exception&) {
        // As when memory runs out: that connection closes unserved, and the others go on.
      }
      accept();
    });
  }

  void admit(tcp::socket socket) {
    const bool hasRoom = fits() || makeRoom();
    error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    const auto connection = std::make_shared<Connection>(std::move(socket), host_, nextSerial_++);
    connections_.emplace(connection->serial(), connection);
    // One more than the cap, until its reply has gone and it lingers: then the next one closes it.
    if (!hasRoom) return connection->refuse();
    connection->start();
  }

  /// Whether one more connection, with a request as long as may be, fits beside those open.
  bool fits() const {
    // One that is being ended counts no more, although it stays a moment to say so.
    std::size_t open = 1;
    std::size_t held = Connection::kMostHeld;
    for (const auto& [serial, connection] : connections_) {
      if (!connection->isEnding()) ++open;
      held += connection->held();
    }
    return open <= static_cast<std::size_t>(options_.connections) && held <= options_.memory;
  }

  /// Ends the connections that have been silent longest of those that wait on their clients, whether their requests
  /// have begun or not, until one more fits: one whose request keeps arriving is not silent for long. Those that are
  /// being answered get their replies.
  bool makeRoom() {
    // One whose input has come but is not read yet is not silent, and is passed over.
    std::vector<const Connection*> passedOver;
    for (;;) {
      Connection* quietest = nullptr;
      for (const auto& [serial, open] : connections_) {
        // In the order of accepting, so that of those as silent the oldest goes.
        if (open->mayGiveWay() && (!quietest || open->silentSince() < quietest->silentSince()) &&
            std::ranges::find(passedOver, open.get()) == passedOver.end()) {
          quietest = open.get();
        }
      }
      if (!quietest) return false;
      if (!quietest->givesWay()) {
        passedOver.push_back(quietest);
        continue;
      }
      quietest->expire();
      if (fits()) return true;
    }
  }

  void answer(Arrival request, ConnectionHost::Reply reply) {
    asio::post(workers_.context(), [this, request = std::move(request), reply = std::move(reply)] {
      Server::Response answer = answerOf(request);
      asio::post(context_, [reply, answer = std::move(answer)]() mutable { reply(std::move(answer)); });
    });
  }

  Server::Response answerOf(const Arrival& request) {
    try {
      return receive(server_, port_, request);
    } catch (const std::exception&) {
      return refusal(boost::beast::http::status::internal_server_error, kServerError);
    }
  }

  void forget(const Connection& connection) {
    connections_.erase(connection.serial());
    if (host_.stopping && connections_.empty()) sweeper_.cancel();
  }

  void sweep() {
    sweeper_.expires_after(kSweepPeriod);
    sweeper_.async_wait([this](error_code failure) {
      if (failure) return;
      try {
        expireOverdue();
      } catch (const std::exception&) {
        // As when memory runs out: the next sweep tries again, as it must come whatever happens.
      }
      if (acceptPaused_ && !host_.stopping) {
        acceptPaused_ = false;
        accept();
      }
      if (!host_.stopping || !connections_.empty()) sweep();
    });
  }

  void expireOverdue() {
    if (connections_.empty()) return;
    const auto now = options_.clock();
    std::vector<std::shared_ptr<Connection>> overdue;
    for (const auto& [serial, connection] : connections_) {
      if (connection->deadline() <= now) overdue.push_back(connection);
    }
    for (const auto& connection : overdue) connection->expire();
  }

  /// Stops accepting and drops the connections that wait on their clients; the others end once they have sent
  /// their replies.
  void stop() {
    std::promise<void> stopped;
    asio::post(context_, [this, &stopped] {
      error_code ignored;
      acceptor_.close(ignored);
      host_.stopping = true;
      std::vector<std::shared_ptr<Connection>> waiting;
      for (const auto& [serial, connection] : connections_) {
        if (connection->waitsOnClient()) waiting.push_back(connection);
      }
      for (const auto& connection : waiting) connection->close();
      if (connections_.empty()) sweeper_.cancel();
      stopped.set_value();
    });
    stopped.get_future().wait();
    // Nothing goes to the workers once the stop has begun, so each request that they took has its reply posted to
    // the loop by the time they have done. The loop runs out of work once those replies are sent, each by its
    // deadline, and the sweeper, which nothing then re-arms, has ended.
    workers_.join();
    idle_.reset();
    thread_.join();
  }

  Server& server_;
  Options options_;
  asio::io_context context_;
  asio::executor_work_guard<asio::io_context::executor_type> idle_ = asio::make_work_guard(context_);
  tcp::acceptor acceptor_{context_};
  asio::steady_timer sweeper_{context_};
  Workers workers_;
  ConnectionHost host_;
  /// In the order of accepting.
  std::map<std::uint64_t, std::shared_ptr<Connection>> connections_;
  std::uint64_t nextSerial_ = 0;
  bool acceptPaused_ = false;
  int port_ = 0;
  std::thread thread_;
};

HttpListener::HttpListener(Server& server, int port) : HttpListener(server, port, Options()) {}

HttpListener::HttpListener(Server& server, int port, Options options)
    : loop_(std::make_unique<Loop>(server, port, std::move(options))) {}

HttpListener::~HttpListener() = default;

std::string HttpListener::baseAddress() const {
  return std::string("http://") + kLoopback + ":" + std::to_string(loop_->port()) + std::string(Server::kBasePath);
}

}  // namespace solvane::server
