/*
 * Shows one row of the creation list and the status badge on it. The row starts out loading;
 * tell() then fills it from a record or turns it into a vacant slot, and format() blanks it again.
 * A press reaches the screen only while displayFlg is set, and it carries the row's number, not
 * the creation's id.
 */
#include "create/list/CreateUnitMc.h"

#include <utility>

#include "art/Panels.h"
#include "create/CreateMc.h"

namespace solvane {
namespace {

void drawStatus(Picture& picture, Rect box, int frame) {
  // Frames count from 1 and statuses from 0, so frame 1 draws status 0, the first badge.
  // changeStatus() adds the 1 that is taken off here.
  drawStatusBadge(picture, box, static_cast<CreationRecord::Status>(frame - 1), art::kChipText);
}

void drawRow(Picture& picture, Rect box, int frame) {
  if (frame == CreateUnitMc::Vacant)
    return picture.stroke(Path::rect(box.inset(1), art::kRadius), art::kLine, 1.2, true);
  art::drawCard(picture, box);
}

}  // namespace

void drawStatusBadge(Picture& picture, Rect box, CreationRecord::Status status, const TextStyle& style) {
  // Indexed by the status value, so the order must follow the enum and a new status needs its own
  // entry here.
  constexpr std::pair<const char*, Color> kBadges[]{
      {"未投稿", art::kSoft}, {"審査中", art::kIndigo}, {"入選・未確認", art::kVermilion}, {"入選", art::kGreen}};
  const auto& [word, color] = kBadges[status];
  art::drawChip(picture, box, color);
  picture.text(word, box.inset(6, 0), style);
}

CreateStatusMc::CreateStatusMc(Seat seat) : Clip(seat, drawStatus) { setLastFrame(CreationRecord::Acknowledged + 1); }

CreateUnitMc::CreateUnitMc(Seat seat, CreateMc& screen)
    : Clip(seat, drawRow),
      idTxt(add<TextField>({"idTxt", {8, 0, 52, box().h}, {Filled}}, art::kStrong.in(art::kSoft).centered().shrunk())),
      nameTxt(add<TextField>({"nameTxt", {68, 0, 268, box().h}, {Filled}}, art::kStrong).hint("（無題）")),
      create_status_mc(add<CreateStatusMc>({"create_status_mc", {344, box().h / 2 - 13, 100, 26}, {Filled}})) {
  dimsWhileHeld = true;
  format();
  onPress([this, &screen] {
    // The flag is cleared as it is read, so a second press does nothing until tell() sets it
    // again.
    if (std::exchange(displayFlg, false)) screen.onDisplayDetail(unitId);
  });
}

void CreateUnitMc::format() {
  displayFlg = false;
  idTxt.setText("");
  nameTxt.setText("");
  show(Loading);
}

void CreateUnitMc::tell(const CreationRecord* record, int listPage) {
  displayFlg = record != nullptr;
  show(record ? Filled : Vacant);
  if (!record) return;
  createId = record->id;
  page = listPage;
  idTxt.setText(record->id);
  nameTxt.setText(record->name);
  create_status_mc.changeStatus(record->status());
}

}  // namespace solvane
