#include "fuzz/Targets.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "comshogi/ShogiUtil.h"
#include "harness/Solving.h"
#include "http/HttpListener.h"
#include "shell/Solvane.h"
#include "solver/Mate.h"
#include "solving/prompts/KomaArrowMc.h"
#include "stage/FileStore.h"
#include "support/TestServer.h"
#include "util/Text.h"
#include "util/Url.h"

namespace solvane {
namespace {

constexpr std::size_t kMostMoves = 12;
constexpr std::size_t kMostRequests = 40;
constexpr std::uint64_t kSearchNodes = 200;
constexpr int kLongestDelay = 26;
/// Far longer than any reply takes, so that a connection left waiting shows as a fault.
constexpr timeval kReplyGuard{10, 0};
/// Stands in an input for the listener's port, which is another each run, so that a kept case can be served.
constexpr std::string_view kPortMark = "PORT";

void ensure(bool holds, const std::string& what) {
  if (!holds) throw std::logic_error(what);
}

/// Exactly `count` lines.
std::vector<std::string> linesOf(std::string_view input, std::size_t count) {
  std::vector<std::string> lines = split(input, "\n");
  lines.resize(count);
  return lines;
}

std::vector<std::string> movesOf(const std::string& line) {
  std::vector<std::string> moves = split(line, "_");
  moves.resize(std::min(moves.size(), kMostMoves));
  return moves;
}

struct FuzzedApp : AppTest {
  void TestBody() override {}
};

FuzzedApp& appAtHome() {
  static FuzzedApp app;
  [[maybe_unused]] static const bool started = (app.startLoggedIn(9), true);
  app.http.out.clear();
  return app;
}

/// A body.
void fuzzForms(std::string_view input) {
  ensure(validUtf8(percentDecode(input)) == percentDecode(input), "decoding gave broken UTF-8");
  resolveLink(input.substr(0, input.size() / 2), input.substr(input.size() / 2));
  Settings::parse(input);

  const auto form = FormVars::parse(input);
  if (!form) return;
  ensure(FormVars::parse(form->encode()) == form, "a form changed on its way");
  for (const auto& [key, value] : form->row(1)) numberText(Number(value).valueOr(0) + Number(value).clamped(-9, 9));
}

/// A position, and moves on the next line.
void fuzzPositions(std::string_view input) {
  const std::vector<std::string> lines = linesOf(input, 2);
  server::findMate(lines[0], {}, kSearchNodes);
  server::endsInMate(lines[0], movesOf(lines[1]));

  auto ban = ShogiUtil::getBanByCsvAndTc(ShogiUtil::addGyoku(lines[0]), 1);
  if (!ban) return;
  for (const std::string& move : movesOf(lines[1])) {
    ban->getAbleHandsOnlyCheck(ban->b);
    ban->isCheckmateForResign();
    ban->moveByXyxyn(move);
  }
  ban->getAbleHands();
  ShogiUtil::transCsv(ban->csv);
}

/// A work as a server might send it, a field a line, and last the moves that the solver taps.
void fuzzSolutions(std::string_view input) {
  const std::vector<std::string> lines = linesOf(input, 7);
  FuzzedApp& app = appAtHome();
  app.root().displayWork(1);
  app.reply("works/getWorkInfo/1", {{"workid", 1},
                                    {"csv", lines[0]},
                                    {"answercsv", lines[1]},
                                    {"progresscnt", lines[2]},
                                    {"arrayflg", lines[3]},
                                    {"manscsv1", lines[4]},
                                    {"marrcsv1", lines[5]}});
  for (const std::string& move : movesOf(lines[6])) {
    if (move.size() != 5 || move.find_first_not_of("0123456789") != std::string::npos) continue;
    tapMove(app, move);
    app.frames(kLongestDelay);
  }
  app.stage().scene();
}

/// An arrow code.
void fuzzArrows(std::string_view input) {
  KomaArrowMc& arrow = appAtHome().root().arrow_mc[1];
  arrow.format();
  arrow.setPosition(input);
  const Rect drawn = arrow.drawnBounds();
  ensure(drawn.w < 2 * kStageRect.w && drawn.h < 2 * kStageRect.h, "an arrow is larger than the stage");
}

/// The bytes of a record's file, and then the value of every record.
void fuzzStore(std::string_view input) {
  static const server::TestServer folder;
  const std::filesystem::path record = folder.dataDir() / "fuzzed.record";
  std::ofstream(record) << input;
  std::ostringstream log;
  FileStore(folder.dataDir(), log).read("fuzzed");
  std::filesystem::remove(record.string() + ".damaged");

  FuzzedApp app;
  for (const char* word : {"config_designcode", "config_lightbancode", "config_titledisplay", "config_topbackcode",
                           "config_doubletouch", "config_sortcode", "cond_level", "sakui", "marquee", "reviewflg"}) {
    for (const char* property : {"code", "lv", "info", "marquee", "reviewflg"}) {
      app.store.records[std::string("orvoworks_solvane_") + word + "1"].set(property, input);
    }
  }
  app.startLoggedIn(9);
  for (const char* control :
       {"icon_answer_mc", "icon_setting_mc", "btn_set_top_back_mc", "icon_setting_mc", "top_menu_1"}) {
    app.press(control);
    app.stage().scene();
  }
  app.reply("works/getWorkInfo/18", {{"workid", 18}, {"csv", server::sampleWork(1).csv}});
  app.stage().scene();
}

/// A request a line: its path, a blank and its form. The server may refuse any, but it must never break down.
void fuzzRequests(std::string_view input) {
  static server::TestServer local;
  static const server::Player player = local.guest(7);

  std::ostringstream failures;
  std::streambuf* const usual = std::cerr.rdbuf(failures.rdbuf());
  for (const std::string& line : linesOf(input, kMostRequests)) {
    const std::size_t blank = std::min(line.find(' '), line.size());
    const std::string form = "game_id=2&session_key=" + player.key + "&" + std::string(trim(line.substr(blank)));
    if (!line.empty()) local.server().handle("POST", "/vlm/" + line.substr(0, blank), form);
  }
  std::cerr.rdbuf(usual);
  ensure(failures.str().empty(), failures.str());
}

/// A connection of its own to the listener, which sends the input and then says it has done.
class Sent {
 public:
  Sent(int port, std::string_view input) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ensure(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 || connectedLater(),
           std::string("no connection: ") + std::strerror(errno));
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &kReplyGuard, sizeof kReplyGuard);
    // The listener may refuse before it has read all, so the rest may not go out.
    for (std::string_view rest = input; !rest.empty();) {
      const ssize_t sent = ::send(socket_, rest.data(), rest.size(), MSG_NOSIGNAL);
      if (sent < 0 && errno == EINTR) continue;
      if (sent <= 0) break;
      rest.remove_prefix(sent);
    }
    shutdown(socket_, SHUT_WR);
  }
  Sent(const Sent&) = delete;
  // Ended with a reset once the reply is in, so that no end of it waits out its time: a run of many thousands a
  // second would use up the ports.
  ~Sent() {
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket_, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(socket_);
  }

  /// Whether a connection that the fuzzer's timer interrupted has been made all the same.
  bool connectedLater() const {
    if (errno != EINTR) return false;
    pollfd watched{socket_, POLLOUT, 0};
    while (poll(&watched, 1, -1) < 0) {
      if (errno != EINTR) return false;
    }
    int failure = 0;
    socklen_t length = sizeof failure;
    getsockopt(socket_, SOL_SOCKET, SO_ERROR, &failure, &length);
    errno = failure;
    return failure == 0;
  }

  /// All that comes back until the listener closes.
  std::string reply() const {
    std::string reply;
    std::array<char, 4096> chunk{};
    for (;;) {
      const ssize_t received = recv(socket_, chunk.data(), chunk.size(), 0);
      if (received == 0 || (received < 0 && errno == ECONNRESET)) return reply;
      // The fuzzer's timer interrupts a wait now and then.
      if (received < 0 && errno == EINTR) continue;
      ensure(received > 0, "the connection was left waiting");
      reply.append(chunk.data(), received);
    }
  }

 private:
  int socket_;
};

/// The bytes of a connection, from its request line to its close. The listener may refuse them or drop the
/// connection, but it answers in HTTP or not at all, ends every connection, and lives on for the next.
void fuzzConnections(std::string_view input) {
  static server::TestServer local;
  static const server::HttpListener listener(local.server(), 0);
  static const std::string port = [] {
    const std::string address = listener.baseAddress();
    const std::size_t colon = address.rfind(':');
    return address.substr(colon + 1, address.find('/', colon) - colon - 1);
  }();

  std::string bytes(input);
  for (std::size_t mark = bytes.find(kPortMark); mark != std::string::npos; mark = bytes.find(kPortMark, mark))
    bytes.replace(mark, kPortMark.size(), port);
  const std::string reply = Sent(std::stoi(port), bytes).reply();
  ensure(reply.empty() || reply.starts_with("HTTP/1.1 "), "a reply that is not HTTP: " + reply.substr(0, 40));
}

}  // namespace

const std::map<std::string_view, FuzzTarget>& fuzzTargets() {
  static const std::map<std::string_view, FuzzTarget> targets{
      {"forms", fuzzForms}, {"positions", fuzzPositions}, {"solutions", fuzzSolutions},     {"arrows", fuzzArrows},
      {"store", fuzzStore}, {"requests", fuzzRequests},   {"connections", fuzzConnections},
  };
  return targets;
}

}  // namespace solvane
