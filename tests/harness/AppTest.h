#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "harness/FakeDevice.h"
#include "shell/App.h"
#include "stage/Driver.h"

namespace solvane {

void PrintTo(const FormVars& vars, std::ostream* out);

/// The real app on a fake device, with the test in the part of the server. A press that a player could not make, or an
/// answer to a request that is not out, fails the test.
class AppTest : public testing::Test, public FakeDevice {
 public:
  static constexpr auto kBase = "https://app.test/vlm/";
  static constexpr auto kSessionKey = "KEY";

  /// Starts the app, or starts it again on the same store. The tutorial counts as seen unless `store` is emptied first.
  void start();
  /// Logged in as たろう (user 12) and at home, with 100 coins, work 18 recommended and work 320 the newest.
  void startLoggedIn(int level = 1, const FormVars& firstInfo = {}, const FormVars& login = {});

  // What a player does and sees. See Driver for the paths.

  void press(std::string_view path);
  void tap(Point point);
  void type(std::string_view path, std::string_view text) { driver().type(path, text); }
  void frames(int count);
  bool canPress(std::string_view path) { return driver().canPress(path); }
  bool isOnStage(std::string_view path) { return driver().find(path).isOnStage(); }
  int frame(std::string_view path) { return driver().frame(path); }
  std::string text(std::string_view path) { return driver().text(path); }
  /// Whether some painted text, covered or not, contains this.
  bool paints(std::string_view words);
  /// Lets the notice of a request that came to nothing come in, and tells what it blames: "network", "refusal", or
  /// nothing when no such notice shows.
  std::string failureNotice();
  /// Writes `name`.png into the folder that the variable SOLVANE_SHOTS names, if it is set.
  void shot(const std::string& name);

  // What the server does and sees. A path is exact, without the base and the cache-buster; a final "*" matches any
  // text.

  /// The paths of the POSTs that are out, oldest first.
  std::vector<std::string> pending() const;
  /// The fields of the oldest request out on that path.
  FormVars sent(std::string_view path);
  /// Answers it, and gives its fields.
  FormVars reply(std::string_view path, const FormVars& vars);
  /// Its connection fails.
  FormVars fail(std::string_view path);
  /// Answers the web view that is loading `url`.
  void replyPage(const std::string& url, const std::string& html);
  /// The fields of an ordinary request: these, `session_key` and `game_id`.
  static FormVars withSession(const FormVars& fields = {});

  Solvane& root() { return app_->root(); }
  Stage& stage() { return app_->stage(); }
  Driver driver() { return {app_->stage(), clock}; }

  Settings settings{.DOMAIN = kBase};
  /// From the next start on, text is measured by the toolkit rather than roughly.
  bool usesRealFonts = false;

 protected:
  AppTest();
  ~AppTest() override;

  /// Runs after everything that a player does.
  virtual void afterInput() {}
  void storeSessionKey(const std::string& key);

 private:
  std::deque<FakeHttp::Exchange>::iterator findPost(std::string_view path);
  FormVars complete(std::string_view path, std::optional<std::string> body);

  std::unique_ptr<App> app_;
};

}  // namespace solvane
