/*
 * Plays festivals over the server's own requests: a run is started, the test clock moves on, and
 * the works are then reported one by one.
 */
#include "support/FestivalPlay.h"

namespace solvane::server {

FormVars startFestival(const Player& player, int festivalId, RunKind kind) {
  return player.post("festivals/startFestival/" + std::to_string(festivalId), {{"secondFlg", kind == RunKind::Retry}});
}

FormVars reportFestivalWork(const Player& player, int festivalId, int number, RunKind kind, std::string_view move) {
  FormVars fields{{"festivalId", festivalId}, {"progress", number}, {"ans_hand", move}};
  if (kind == RunKind::Retry) fields.set("secondFlg", 1);
  return player.post("festivals/progressFestival/0.25", fields);
}

FormVars runFestival(const Player& player, int festivalId, Time seconds, RunKind kind) {
  const FormVars works = startFestival(player, festivalId, kind);
  player.server->advanceClock(seconds);
  FormVars reply = works;
  // The works are numbered from 1, and the first row without a position ends the run. With no
  // works at all the reply to the start is returned.
  for (int number = 1; works.row(number).has("scene_csv"); ++number) {
    reply = reportFestivalWork(player, festivalId, number, kind);
  }
  return reply;
}

}  // namespace solvane::server
