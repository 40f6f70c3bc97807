// The themes of designated creation and their prizes. A theme takes every published work that carries its tag.

#include "core/Feature.h"
#include "features/accounts/User.h"
#include "features/works/WorkList.h"

namespace solvane::server {
namespace {

// Serves themes and prizes from one table and works out their works on each request. Installation
// stores a theme and a prize for every starter tag; the two lists page through them by code, and
// getWorks turns an id into either all works with the tag or the best rated. Two triggers on
// answers keep work_ratings current, so winners are not stored and can change with the next answer
// or rating.
constexpr const char* kTables = R"sql(
  CREATE TABLE designates (  -- themes and prizes share their ids, since the app asks for the works of both alike
    id INTEGER PRIMARY KEY,
    code INTEGER NOT NULL,
    title TEXT NOT NULL,
    description TEXT NOT NULL,
    tag TEXT NOT NULL,
    opened_at INTEGER NOT NULL
  ) STRICT;

  CREATE TABLE work_ratings (  -- of the works that were solved
    work_id INTEGER PRIMARY KEY REFERENCES works,
    solvers INTEGER NOT NULL,
    raters INTEGER NOT NULL,
    total_stars INTEGER NOT NULL,
    average REAL AS (1.0 * total_stars / raters)  -- none until somebody has rated it
  ) STRICT;

  CREATE TRIGGER count_solver AFTER INSERT ON answers BEGIN
    INSERT INTO work_ratings VALUES (new.work_id, 1, new.stars IS NOT NULL, ifnull(new.stars, 0))
    ON CONFLICT DO UPDATE SET
      solvers = solvers + 1, raters = raters + excluded.raters, total_stars = total_stars + excluded.total_stars;
  END;

  CREATE TRIGGER count_stars AFTER UPDATE OF stars ON answers BEGIN
    UPDATE work_ratings
    SET raters = raters + (old.stars IS NULL), total_stars = total_stars + new.stars - ifnull(old.stars, 0)
    WHERE work_id = new.work_id;
  END;
)sql";

/// The app's badge for an entry.
enum class Code { Theme = 1, Prize = 2 };

// The tag must match a name in tags exactly, since tagIs looks it up by that name.
struct Theme {
  const char* tag;
  const char* title;
  const char* description;
};

// The order here is the order in the app, as lists are sorted by id. In the new table the first
// theme gets id 1 and its prize 2, the second 3 and 4.
constexpr Theme kStarterThemes[] = {
    {"一手詰", "一撃の一手詰", "たった一手で決まる作品です。紛らわしい王手が多いほど、正解が光ります。"},
    {"頭金", "基本の頭金", "最後は玉の頭に金。おなじみの詰め上がりまでの道のりに、工夫をこらしてください。"},
    {"三手詰", "三手の読み", "王手、応手、そしてとどめ。短い手順に、狙いをひとつ込めてください。"},
    {"捨て駒", "鮮やかな捨て駒", "取られる場所へ、あえて駒を差し出す。詰将棋の華といえる手筋です。"},
    {"両王手", "両王手の迫力", "二枚の駒で同時に王手をかけます。合駒の利かない一撃を見せてください。"},
    {"吊るし桂", "桂馬でとどめ", "逃げ道をふさいでおき、最後は桂馬の王手で詰ませる作品です。"},
    {"合駒", "合駒を読む", "離れた王手に、玉方は何を合駒するのか。受けの妙も楽しめる作品です。"},
    {"不成", "成らずの妙手", "成れる駒を、あえて成らない。その理由が見どころになる作品です。"},
    {"打ち歩詰", "打ち歩詰の打開", "歩を打って詰ませるのは反則です。その局面をどう切り抜けるかが主題です。"},
};

void openStarterThemes(Installation& installation) {
  const auto open = [&](Code code, const std::string& title, const std::string& description, const char* tag) {
    installation.db.run("INSERT INTO designates (code, title, description, tag, opened_at) VALUES (?, ?, ?, ?, ?)",
                        code, title, description, tag, installation.now);
  };
  for (const Theme& theme : kStarterThemes) {
    const std::string tagged = std::string("タグ「") + theme.tag + "」の付いた作品";
    open(Code::Theme, theme.title,
         theme.description + ("\r\r" + tagged) +
             "が、このお題に並びます。あなたの作品も、公開されてこのタグが付けば参加できます。",
         theme.tag);
    // The rank limit and the stars become part of the stored text here, whereas the queries take
    // them from the rules. A changed rule would leave this text as it was.
    open(Code::Prize, theme.title + std::string("　入賞作"),
         tagged + "のうち、解いた人の評価が高い" + std::to_string(rules::kLastPrizeRank) +
             "作までが入賞します。評価が同じなら、解いた人の多い作品が上位です。\r\r平均が星" +
             std::to_string(rules::kPrizeStars) +
             "に届かない作品は入賞しません。入賞作は、新しい解答や評価によって入れ替わります。",
         theme.tag);
  }
}

/// The condition on `work_tags` for a tag. `tag` is an SQL expression for its name.
std::string tagIs(const std::string& tag) { return "tag_id = (SELECT id FROM tags WHERE name = " + tag + ")"; }

/// An unrated work just qualifies for a prize.
const std::string kRating = "ifnull(average, " + std::to_string(rules::kPrizeStars) + ")";

/// Selects the works with a tag that were solved and rated well enough.
std::string contenders(const std::string& tag) {
  // The join drops works that nobody has solved, as their row comes with the first answer. A
  // solved but unrated work has 0 raters, and SQLite's division by zero gives NULL, which kRating
  // replaces. DISTINCT keeps a work single if it carries the tag twice.
  return "SELECT DISTINCT work_id AS id FROM work_tags JOIN work_ratings USING (work_id) WHERE " + tagIs(tag) +
         " AND " + kRating + " >= " + std::to_string(rules::kPrizeStars);
}

// The condition is pasted into the statement, so it must be fixed SQL that begins with " AND". It
// can refer to the row as entry.
FormVars entries(Request& request, Code code, const std::string& condition = {}) {
  requireEventLevel(request);
  return Page::select(request.db, request.positive("page"), rules::kThemesPerPage, R"sql(
      SELECT id, code, encoded(title) AS title, encoded(description) AS description, date_text(opened_at) AS date
      FROM designates AS entry WHERE code = ?)sql" + condition + " ORDER BY id",
                      code)
      .withMaxPage();
}

FormVars getList(Request& request) { return entries(request, Code::Theme); }

/// A prize is listed once it has a winner.
FormVars getPrizeList(Request& request) {
  // Here the tag is a column of the outer row and not a parameter, so each prize is tested against
  // its own tag.
  return entries(request, Code::Prize, " AND EXISTS (" + contenders("entry.tag") + ")");
}

/// The players' works stand before the starter works.
Page worksOfTheme(Database& db, const std::string& tag, int page) {
  const std::string tagged = " FROM work_tags WHERE " + tagIs("?");
  // The comparison with the author gives 0 for players and 1 for the house, and 0 sorts first. The
  // tag's placeholder comes before the author's, which fixes the order of the arguments below.
  const std::string inOrder =
      "SELECT id FROM works WHERE id IN (SELECT work_id" + tagged + ") ORDER BY author_id = ?, level, id";
  return {Page::rowsOf(db, page, rules::kWorksPerPage, inOrder, tag, kHouseAuthor),
          db.count("SELECT count(DISTINCT work_id)" + tagged, tag)};
}

Page winnersOfPrize(Database& db, const std::string& tag, int page) {
  static_assert(rules::kLastPrizeRank <= rules::kWorksPerPage, "the winners fill one page at most");
  // An average of 4.5 from 2 solvers beats 4.2 from 40; solvers count only between equal averages,
  // and then the lower id leads.
  const std::string bestFirst = contenders("?") + " ORDER BY " + kRating + " DESC, solvers DESC, id LIMIT ?";
  const auto winners = db.forms(bestFirst, tag, rules::kLastPrizeRank);
  // Later pages are empty, but the total still tells the real number of winners.
  return {page == 1 ? winners : std::vector<FormVars>(), static_cast<int>(winners.size())};
}

FormVars getWorks(Request& request) {
  requireEventLevel(request);
  Database& db = request.db;
  const int page = request.positiveInPath();
  // The id alone does not tell a theme from a prize, so the stored code decides which list is
  // built.
  const auto [code, tag] = required(
      db.first<Code, std::string>("SELECT code, tag FROM designates WHERE id = ?", request.positive("designate_id")));
  return describeWorks(request, code == Code::Theme ? worksOfTheme(db, tag, page) : winnersOfPrize(db, tag, page));
}

}  // namespace

// The triggers need answers to exist already, and openStarterThemes needs the table from kTables.
Feature themeFeature() {
  return {"themes",
          {kTables, openStarterThemes},
          {
              {"designates/getList/", getList},
              {"designates/getPrizeList/", getPrizeList},
              {"designates/getDesignateWorkList/*", getWorks},
          }};
}

}  // namespace solvane::server
