/*
 * Stands between a test and the app: presses, taps and frames go through the Driver to the stage
 * and are followed by afterInput(), while the app's requests gather in `http.out` until the test
 * completes them. start() has to come first, since it builds the app, and startLoggedIn() adds the
 * two replies that bring it home. Answers to POSTs find their request through findPost(), which
 * throws when there is none.
 */
#include "harness/AppTest.h"

#include <algorithm>
#include <cstdlib>

#include "harness/FieldOrder.h"
#include "qt/Offscreen.h"
#include "util/Text.h"

namespace solvane {
namespace {

constexpr double kShotScale = 1.25;

const char* shotFolder() { return std::getenv("SOLVANE_SHOTS"); }

/// Only started for pictures and fonts. It is never ended, because the toolkit does not care to be torn down at exit.
Offscreen& offscreen() {
  // release() gives up the ownership, so no destructor runs, and the static builds the toolkit on
  // first use only.
  static Offscreen& toolkit = *std::make_unique<Offscreen>().release();
  return toolkit;
}

std::string pathOf(const Http::Request& request) {
  const std::string path = replaceAll(request.url, AppTest::kBase, "");
  // Cuts the cache-buster: "logins/loginJudge/?5" becomes "logins/loginJudge/". Without a "?" the
  // whole path stays, because substr() takes npos as up to the end.
  return path.substr(0, path.rfind('?'));
}

}  // namespace

void PrintTo(const FormVars& vars, std::ostream* out) {
  for (const auto& [key, value] : vars) *out << key << '=' << value << ' ';
}

AppTest::AppTest() { store.records["orvoworks_solvane_tutorialstep11"] = {{"tutorial_step", "1"}}; }

AppTest::~AppTest() = default;

void AppTest::start() {
  // The old app is destroyed before the new one is built, since assigning alone would have both
  // alive on one device. Its requests go too, or a later reply could call back into it.
  app_.reset();
  http.out.clear();
  Typesetter& fonts = usesRealFonts || shotFolder() ? offscreen().typesetter() : typesetter;
  app_ =
      std::make_unique<App>(Device{http, store, browser, clock, random, fonts, childServer, device().quit}, settings);
  // When a fixture's constructor gets here, overrides in classes derived further do not run,
  // because that part of the object does not exist yet.
  afterInput();
}

void AppTest::storeSessionKey(const std::string& key) { store.records["orvoworks_solvane"] = {{"session_key", key}}; }

void AppTest::startLoggedIn(int level, const FormVars& firstInfo, const FormVars& login) {
  storeSessionKey(kSessionKey);
  start();

  FormVars user{{"lc", 2}, {"key", kSessionKey}, {"name", percentEncode("たろう")}, {"lv", level}};
  user.merge(login);
  reply("logins/loginJudge/", user);

  FormVars info{{"cnt", 3}, {"rc", 18}, {"nw", 320}, {"wc", 320}, {"mc", 0}, {"tc", 100}, {"userId", 12}, {"ab1", 0}};
  info.setText("last", "はなこさんが作品No.7を解きました");
  info.merge(firstInfo);
  reply("users/getFirstInfo/", info);
}

void AppTest::press(std::string_view path) {
  driver().press(path);
  afterInput();
}

void AppTest::tap(Point point) {
  driver().tap(point);
  afterInput();
}

void AppTest::frames(int count) {
  for (int i = 0; i < count; ++i) {
    // One frame at a time, so that afterInput() sees each of them and not just the last.
    driver().frames(1);
    afterInput();
  }
}

bool AppTest::paints(std::string_view words) {
  return std::ranges::any_of(driver().paintedTexts(),
                             [&](const std::string& text) { return text.find(words) != text.npos; });
}

std::string AppTest::failureNotice() {
  frames(1);
  if (paints("通信エラーのため")) return "network";
  if (paints("サーバーが受け付けなかったため")) return "refusal";
  return "";
}

void AppTest::shot(const std::string& name) {
  if (!shotFolder()) return;
  EXPECT_TRUE(offscreen().savePng(stage().scene(), shotFolder() + ("/" + name + ".png"), kShotScale)) << name;
}

std::vector<std::string> AppTest::pending() const {
  std::vector<std::string> paths;
  for (const FakeHttp::Exchange& exchange : http.out) {
    // A request without a form is left out here and so is never found by findPost(); replyPage()
    // answers by URL instead.
    if (exchange.request.form) paths.push_back(pathOf(exchange.request));
  }
  return paths;
}

std::deque<FakeHttp::Exchange>::iterator AppTest::findPost(std::string_view path) {
  const auto found = std::ranges::find_if(http.out, [path](const FakeHttp::Exchange& exchange) {
    return exchange.request.form && matchesPath(path, pathOf(exchange.request));
  });
  if (found != http.out.end()) return found;
  throw std::runtime_error("no request to " + std::string(path) + " among: " + join(pending(), ", "));
}

FormVars AppTest::sent(std::string_view path) { return FormVars::parse(*findPost(path)->request.form).value(); }

FormVars AppTest::complete(std::string_view path, std::optional<std::string> body) {
  FormVars fields = sent(path);
  const auto exchange = findPost(path);
  EXPECT_TRUE(inFieldOrder(pathOf(exchange->request), fields));
  // The callback is copied out because erasing destroys the exchange, and it runs only after that
  // because it may send new requests and so change `http.out`.
  const Http::Completion completion = exchange->completion;
  http.out.erase(exchange);
  completion(std::move(body));
  return fields;
}

FormVars AppTest::reply(std::string_view path, const FormVars& vars) { return complete(path, vars.encode()); }

FormVars AppTest::fail(std::string_view path) { return complete(path, std::nullopt); }

void AppTest::replyPage(const std::string& url, const std::string& html) {
  std::vector<Http::Completion> completions;
  std::erase_if(http.out, [&](const FakeHttp::Exchange& exchange) {
    // Every load of this URL is answered, and the callbacks wait until the erasing is over because
    // they may start new loads.
    if (exchange.request.url == url) completions.push_back(exchange.completion);
    return exchange.request.url == url;
  });
  if (completions.empty()) throw std::runtime_error("nothing is loading " + url);
  for (const Http::Completion& completion : completions) completion(html);
}

FormVars AppTest::withSession(const FormVars& fields) {
  FormVars form{{"session_key", kSessionKey}, {"game_id", 2}};
  form.merge(fields);
  return form;
}

}  // namespace solvane
