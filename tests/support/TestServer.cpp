/*
 * Runs a server inside the test process on a temporary folder, with clocks that the test sets.
 * Requests are handed straight to its handler, without a socket, and a reply that is no form or
 * has a status other than 200 becomes an exception. A player is a session key and an id with a
 * pointer to this server, so the server must outlive its players; levels are reached by really
 * solving works.
 */
#include "support/TestServer.h"

#include <cstdlib>
#include <stdexcept>

#include "features/works/Catalog.h"

namespace solvane::server {
namespace {

std::filesystem::path makeTemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "solvane-test-XXXXXX";
  // Writes the unique ending over the X's in place, so the name is right only after this call.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  return name;
}

std::string targetOf(std::string_view path) { return std::string(Server::kBasePath) + std::string(path); }

}  // namespace

FormVars Player::post(std::string_view path, FormVars fields) const {
  fields.merge({{"session_key", key}, {"game_id", 2}});
  return server->post(path, fields);
}

FormVars Player::solve(int workId, int seconds) const {
  const FormVars work = post("works/getWorkInfo/" + std::to_string(workId), {{"work_id", workId}});
  const std::string& solution = work.get("answercsv");
  // The first move ends at the first "_" or "@"; a solution with neither is taken whole.
  const std::string firstMove = solution.substr(0, solution.find_first_of("_@"));
  return post("answerMgrs/sendAnswerInfo/0.5", {{"work_id", workId}, {"ans_hand", firstMove}, {"second", seconds}});
}

int Player::reachLevel(int target) const {
  int solved = 0;
  for (; level() < target; ++solved) {
    // Each round solves the work that the server offers next. One that brings no gain means there
    // is nothing new left, and without the exception the loop would not end.
    if (!(solve(firstInfo().number("rc").intOr(0)).number("ex") > 0)) {
      throw std::runtime_error("the works ran out at level " + std::to_string(level()));
    }
  }
  return solved;
}

TestServer::TestServer(std::optional<std::vector<Work>> works)
    : dataDir_(makeTemporaryFolder()),
      options_{.clock = [this] { return now_.load(); },
               .steadyClock = [this] { return steady_.load(); },
               .starterWorks = std::move(works)} {
  restart();
}

TestServer::~TestServer() {
  // The server goes first, so that it no longer uses the files when they are removed. The error
  // code keeps a failed removal from throwing out of the destructor.
  server_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
}

void TestServer::restart() {
  // Otherwise the new server would be built while the old one still held the same folder.
  server_.reset();
  server_ = std::make_unique<Server>(dataDir_, options_);
}

FormVars TestServer::post(std::string_view path, const FormVars& fields) {
  const Server::Response response = server_->handle("POST", targetOf(path) + "?12345", fields.encode());
  const std::optional<FormVars> reply = FormVars::parse(response.body);
  if (response.status != 200 || !reply) {
    throw std::runtime_error(std::string(path) + " gave no form, and status " + std::to_string(response.status));
  }
  return *reply;
}

Server::Response TestServer::get(std::string_view path) { return server_->handle("GET", targetOf(path), ""); }

Player TestServer::guest(int level) { return playerOf(post("logins/loginJudge/", {{"session_key", "1"}}), level); }

Player TestServer::registered(std::string_view name, std::string_view password, int level) {
  FormVars fields;
  fields.setText("name", name);
  fields.setText("pass", password);
  return playerOf(post("logins/regist/", fields), level);
}

int TestServer::publish(const Player& author, const Work& work) {
  // A connection of its own, next to that of the running server, which sees the work only after
  // the commit.
  Database db(dataDir_ / Server::kDatabaseFile);
  db.begin();
  const Id id = publishWork(db, author.id, work, now_);
  db.commit();
  return static_cast<int>(id);
}

Player TestServer::playerOf(const FormVars& login, int level) {
  if (!login.has("key")) throw std::runtime_error("the login failed: " + login.encode());
  // The id is still unknown and stands at 0; the key alone is enough to ask the server for it.
  Player player{this, login.get("key"), 0};
  player.id = player.firstInfo().number("userId").intOr(0);
  player.reachLevel(level);
  return player;
}

}  // namespace solvane::server
