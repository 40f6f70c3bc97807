// The pages that the app shows in its two web views or opens in the browser.

#include "core/Feature.h"
#include "core/Rules.h"
#include "features/accounts/User.h"
#include "features/pages/Html.h"

namespace solvane::server {
namespace {

using html::element;
using html::heading;
using html::link;
using html::paragraph;
using std::to_string;

// Compared with the whole rest of the path, closing slash included: "2/1" alone would get the
// general page.
constexpr std::string_view kReviewLink = "2/1/";

/// The player that `user_id` names. The app sends 0 until it has learnt its id.
std::optional<User> namedPlayer(const Request& request) {
  // A missing id is looked up as 0. An empty result is an ordinary case that callers must handle,
  // as these pages also open before a login.
  return findPlayer(request.db, request.form.number("user_id").intOr(0));
}

/// A page for a web view, which draws only simple HTML and knows padding only in a table.
std::string viewPage(const std::string& background, const std::string& bodyHtml) {
  // The cell padding of the one-cell table gives the page its margin. Both arguments go in
  // unescaped, so callers must escape any text within `bodyHtml` first.
  return "<html><head><meta charset=\"utf-8\"><style>"
         "p { margin: 0 0 6px 0; color: #26221E; font-size: 15px; } b { color: #1F3550; font-size: 17px; }"
         "a { color: #2E4A6B; font-weight: bold; text-decoration: none; }"
         "</style></head><body style=\"background-color: " +
         background + "\"><table cellspacing=\"0\" cellpadding=\"14\"><tr><td>" + bodyHtml +
         "</td></tr></table></body></html>";
}

// Plain text for the next step up, still to be escaped by the caller. The tests run upwards and so
// need the event level to be below the creation level: with 5 and 10, level 3 is told of both,
// level 7 only of creation, and level 10 that it can publish.
std::string whatOpensNext(int level) {
  const std::string creation = "LV" + to_string(rules::kCreationLevel) + "で創作が開きます。";
  if (level < rules::kEventLevel) return "LV" + to_string(rules::kEventLevel) + "でイベント、" + creation;
  if (level < rules::kCreationLevel) return "イベントに挑戦できます。" + creation;
  return "「創作」から、あなたの一題を発表できます。";
}

/// Lets the background that the player chose for the home screen show through.
std::string information(Request& request) {
  // Without a known player the text is that for level 1, where everyone begins.
  const std::optional<User> player = namedPlayer(request);
  return viewPage("transparent", "<p>" + element("b", "お知らせ") + "</p>" +
                                     paragraph("王手の連続で玉を詰ませましょう。") +
                                     paragraph(whatOpensNext(player ? player->level : 1)) + "<p>" +
                                     link("webs/index#howto", "遊び方を読む ›") + "</p>");
}

// The paragraphs that hold a link or a bold element are written out by hand, as `paragraph` would
// escape the tags inside.
std::string adStrip(Request& request) {
  const int works = request.db.count("SELECT count(*) FROM works");
  return viewPage("#E9E2D4", "<p>" + element("b", "一日一題、詰将棋。") + "</p><p>" + "ただいま全" + to_string(works) +
                                 "題。" + link("webs/index#howto", "詰将棋のルールをおさらい ›") + "</p>");
}

// The amounts come from the rules that the crediting code uses, so the text follows when they
// change. Both the index and the coin pages show it.
std::string howToEarnCoins() {
  return paragraph("詰コインは、はじめてログインしたときに" + to_string(rules::kStartingCoins) +
                   "枚、作品にはじめて正解するたびに" + to_string(rules::kFirstSolveCoins) +
                   "枚もらえます。広告や購入で増やすしくみはありません。");
}

// The id "howto" is the target of the links in `information`, `adStrip` and `index`; rename it
// there too, or they open the page at its top.
std::string howToPlay() {
  return heading("howto", "遊び方") +
         paragraph("詰将棋は、王手の連続で相手の玉を詰ませるパズルです。あなたは攻方で、玉方の手はアプリが指します。") +
         "<ul>" + element("li", "攻方は、毎手かならず王手をかけます。") +
         element("li", "玉方は、いちばん長く逃れる手を選びます。") +
         element("li", "玉方は、盤上と攻方の持駒にない駒をすべて合駒に使えます。") +
         element("li", "取られるだけで詰みに影響しない合駒（無駄合い）はしません。") +
         element("li", "二歩、打ち歩詰め、行きどころのない駒は反則です。") + "</ul>";
}

// Always asks for level 1, so the text is the same for each reader. The sentence before ends in a
// comma and runs on into the answer, which fits only while events open above level 1.
std::string aboutProgress() {
  return heading("level", "レベルとランキング") +
         paragraph("作品にはじめて正解すると経験値が入り、レベルが上がるとむずかしい作品が開きます。LV" +
                   to_string(rules::kTagLevel) + "でタグの編集、" + whatOpensNext(1)) +
         paragraph("ランキングに載るのは最初の正解だけです。1位が優勝、" + to_string(rules::kLastPrizeRank) +
                   "位までが入賞です。") +
         heading("coin", "詰コインとライト") + howToEarnCoins() +
         paragraph("ライトは" + to_string(rules::kLightPrice) + "枚で" + to_string(rules::kLightsPerPurchase) +
                   "題分です。間違えた手を一手だけ戻せますが、その作品のタイムランキングには載りません。");
}

std::string index(Request& request) {
  std::string links = "<li>" + link("webs/index#howto", "詰将棋のルール") + "</li>";
  // The history needs an id in its address, so the link is left out when no player is known.
  if (const std::optional<User> player = namedPlayer(request)) {
    links += "<li>" + link("rewards/coinHistory/?user_id=" + to_string(player->id), "詰コインの履歴") + "</li>";
  }
  const std::string welcome = "詰将棋を解いて、作って、競うアプリです。いま" +
                              to_string(request.db.count("SELECT count(*) FROM works")) +
                              "題の作品があります。記録はすべて、このコンピューターの中に保存されています。";
  return html::document("Solvaneについて", paragraph(welcome) + howToPlay() + aboutProgress() +
                                               heading("link", "リンク") + "<ul>" + links + "</ul>" +
                                               paragraph("外部のサイトへのリンクは登録されていません。"));
}

// Only amounts are stored, so the balance after each entry is worked out backwards from the
// present one. With 120 coins and the entries +20 and, before it, -50, the rows show 120 and then
// 100, and the balance before both was 150. This holds only if each change of a player's coins has
// its entry.
std::string coinTable(Database& db, const User& player) {
  std::string rows = "<tr><th>日時</th><th>内容</th><th>増減</th><th>残高</th></tr>";
  int balance = player.coins;
  // Newest first is needed for the sum as well as for the reader: in another order the balances
  // would be wrong.
  for (const auto& [time, reason, amount] : db.all<Time, std::string, int>(
           "SELECT created_at, reason, amount FROM coin_entries WHERE user_id = ? ORDER BY id DESC", player.id)) {
    // A negative amount brings its own sign, so only a gain needs one added.
    rows += "<tr>" + element("td", timeText(time, "%Y/%m/%d %H:%M")) + element("td", reason) +
            element("td", (amount > 0 ? "+" : "") + to_string(amount)) + element("td", to_string(balance)) + "</tr>";
    // Taken off after the row is written, as a row shows the balance that its own entry led to.
    balance -= amount;
  }
  return "<table>" + rows + "</table>";
}

// Shared by the three coin routes, which differ in the title and in how they find the player.
// Without one, the page still explains how coins are earned and asks for a login in place of the
// table.
std::string coinPage(Database& db, std::string_view title, const std::optional<User>& player) {
  const std::string history =
      player ? paragraph(player->name + "さんの残高は" + to_string(player->coins) + "枚です。") + coinTable(db, *player)
             : paragraph("アプリでログインしてから開くと、ここに履歴が表示されます。");
  return html::document(title, howToEarnCoins() + heading("history", "これまでの出入り") + history);
}

// Here the player comes from the session, so the route is listed without `Access::Anyone`; the
// other two coin pages go by `user_id`.
std::string coinsBySession(Request& request) { return coinPage(request.db, "詰コインを集める", userOf(request)); }

std::string coinsByUserId(Request& request) { return coinPage(request.db, "詰コインを集める", namedPlayer(request)); }

std::string coinHistory(Request& request) { return coinPage(request.db, "詰コインの履歴", namedPlayer(request)); }

/// These links lead on to an app store, and a server on the player's own machine knows none.
std::string introduction(Request& request) {
  // Both versions of the page end with this way back to the index.
  const std::string back = "<p>" + link("webs/index", "Solvaneについて") + "</p>";
  if (request.pathTail == kReviewLink) {
    return html::document("応援ありがとうございます",
                          paragraph("このサーバーには、レビューの投稿先が登録されていません。"
                                    "気に入った作品には、正解したあとに星とコメントを送れます。") +
                              back);
  }
  return html::document("アプリの紹介", paragraph("このサーバーには、このアプリの入手先が登録されていません。") + back);
}

}  // namespace

// The routes open to anyone must not call `userOf`, which needs a signed-in sender; they use
// `namedPlayer` or no player at all.
Feature pageFeature() {
  return {"pages",
          {},
          {
              {"webs/information", information, Access::Anyone},
              {"advertises/display_slv_4_3", adStrip, Access::Anyone},
              {"webs/index", index, Access::Anyone},
              // The base address itself, which the server prints when it starts.
              {"", index, Access::Anyone},
              {"rewards/getQuorrelPage/", coinsBySession},
              {"rewards/getCarewardAndroidPage/", coinsByUserId, Access::Anyone},
              {"rewards/coinHistory/", coinHistory, Access::Anyone},
              {"introductions/link/*", introduction, Access::Anyone},
          }};
}

}  // namespace solvane::server
