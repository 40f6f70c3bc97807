#pragma once

#include "create/CreationRecord.h"
#include "stage/TextField.h"

namespace solvane {

class CreateMc;

void drawStatusBadge(Picture& picture, Rect box, CreationRecord::Status status, const TextStyle& style);

/// The badge of a creation's status.
class CreateStatusMc : public Clip {
 public:
  explicit CreateStatusMc(Seat seat);

  void changeStatus(CreationRecord::Status status) { show(status + 1); }
};

/// One row of the creation list.
class CreateUnitMc : public Clip {
 public:
  enum Frame { Filled = 1, Loading = 3, Vacant = 4 };

  CreateUnitMc(Seat seat, CreateMc& screen);

  TextField& idTxt;
  TextField& nameTxt;
  CreateStatusMc& create_status_mc;

  const int unitId = numberInName();
  /// Whether a press opens the creation.
  bool displayFlg = false;
  std::string createId;
  int page = 0;

  void format();
  /// Without a record the row is a vacant slot.
  void tell(const CreationRecord* record, int listPage);
};

}  // namespace solvane
