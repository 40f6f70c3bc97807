#pragma once

#include <map>
#include <vector>

#include "shell/OrvoConnector.h"
#include "shell/common/Screen.h"
#include "stage/TextField.h"

namespace solvane {

class FestivalDetailMc;

/// A row of a festival's list. An empty row of a reply leaves it blank.
class FesUnit : public Clip {
 public:
  enum Frame { Filled = 1, Empty = 2 };

  using Clip::Clip;

  virtual void display(const FormVars& row) = 0;
};

class FesAuthorUnitMc : public FesUnit {
 public:
  explicit FesAuthorUnitMc(Seat seat);

  TextField& numberTxt;
  TextField& nameTxt;

  void display(const FormVars& row) override;
};

class FesFlgUnitMc : public FesUnit {
 public:
  explicit FesFlgUnitMc(Seat seat);

  TextField& rankTxt;
  TextField& nameTxt;
  TextField& clearDateTxt;
  TextField& secondTxt;

  void display(const FormVars& row) override;
};

/// A list without pages that opens over the festival detail.
class FesList : public Screen {
 public:
  /// The rows of the replies, by festival id.
  using Cache = std::map<int, std::vector<FormVars>>;

  TextField& titleTxt;
  TextField& emptyTxt;
  int festivalId = 0;
  bool loadingFlg = false;

  void display(int id);
  void unDisplay() { hideScreen(); }
  void onBtnClose();
  /// Fills the rows from the cache, and blanks those that it does not hold.
  void displayUnit();

 protected:
  FesList(Seat seat, FestivalDetailMc& detail, std::string heading, std::string_view emptyWords);

  virtual void fetch() = 0;
  void requestList(std::string path, std::function<void(int askedId, const FormVars&)> onReply);
  /// As many rows as the reply's `countKey` says and the list has room for.
  void fileRows(int id, const FormVars& reply, std::string_view countKey);

  Numbered<FesUnit> units_;
  Cache cache_;

 private:
  FestivalDetailMc& detail_;
  OrvoConnector loader{*this};
};

/// Who made a festival's works.
class FesAuthorListMc : public FesList {
 public:
  FesAuthorListMc(Seat seat, FestivalDetailMc& detail);

  Cache& festival_author_list = cache_;

  void getFestivalAuthorList();
  void onCompleteGetFestivalAuthorList(int askedId, const FormVars& reply);
  void tellGetFesAuthorList(int id, const FormVars& reply) { fileRows(id, reply, "authorCount"); }

 private:
  void fetch() override { getFestivalAuthorList(); }
};

/// Who holds its flags.
class FesFlgListMc : public FesList {
 public:
  FesFlgListMc(Seat seat, FestivalDetailMc& detail);

  Cache& flgUsers = cache_;

  void getFlgUsers();
  void onCompleteGetFlgUsers(int askedId, const FormVars& reply);
  void tellGetFlgUsers(int id, const FormVars& reply) { fileRows(id, reply, "flgcount"); }

 private:
  void fetch() override { getFlgUsers(); }
};

}  // namespace solvane
