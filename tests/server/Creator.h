#pragma once

#include "comshogi/Boards.h"
#include "server/Expect.h"
#include "solver/Problems.h"
#include "util/Text.h"

namespace solvane::server {

/// A sound mate in three that no sample work has, and its mirror image.
constexpr std::string_view kSound = "k42 P44 G* G*";
constexpr std::string_view kSoundLine = "05430_42410_05420_";
constexpr std::string_view kMirrored = "k62 P64 G* G*";
constexpr std::string_view kMirroredLine = "05630_62610_05620_";

/// A player who is high enough to create, with the steps of the creation screens.
struct Creator : Player {
  explicit Creator(TestServer& server) : Player(server.guest(7)) {}

  FormVars list(int page = 1) const { return post("creates/getCreateWorkList/" + std::to_string(page)); }
  FormVars newest() const { return list().row(1); }

  FormVars save(int id, std::string_view pieces) const {
    return post("creates/saveCreate2/", {{"id", id}, {"csv", problem(pieces)}});
  }
  FormVars regist(int id, std::string_view pieces, std::string_view line, int finished = 1) const {
    return post("concepts/registSakui/",
                {{"tumescene_id", id}, {"csv", problem(pieces)}, {"answer_csv", line}, {"finish_flg", finished}});
  }
  FormVars write(int id, std::string_view title, std::string_view description = "") const {
    return post("creates/saveDetail/", {{"id", id},
                                        {"title", percentEncode(title)},
                                        {"comment", percentEncode("初投稿")},
                                        {"pre_description", percentEncode(description)}});
  }
  FormVars send(int id, int check = 0) const { return post("creates/sendCreate3/", {{"id", id}, {"check", check}}); }
  FormVars check(const std::string& kind, int id, std::string_view pieces) const {
    return post("createChecks/" + kind + "Check/", {{"tumesceneId", id}, {"csv", problem(pieces)}});
  }

  /// The extra-solution check of the row of that check, with all of the defender's replies.
  FormVars checkRow(std::string_view pieces, Xyxyn check, bool first) const {
    const Ban checked = boardOfCsv(problem(pieces)).after(check);
    std::string replies;
    std::string positions;
    for (Xyxyn reply : checked.getAbleHands()) {
      replies += reply.str() + "@";
      positions += checked.after(reply).csv + "@";
    }
    return post("createChecks/yozumeCheck/",
                {{"csv", checked.csv}, {"csvs", positions}, {"xyxyns", replies}, {"first_flg", first}});
  }

  /// From the position to the send; gives the creation's row afterwards.
  FormVars submit(int id, std::string_view pieces, std::string_view line) const {
    save(id, pieces);
    regist(id, pieces, line);
    write(id, "二枚金");
    EXPECT_THAT(send(id), Holds({{"res", 1}}));
    return newest();
  }
};

}  // namespace solvane::server
