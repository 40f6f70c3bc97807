#pragma once

#include "browse/tags/TagUnit2.h"
#include "shell/OrvoConnector.h"
#include "shell/common/PageCache.h"
#include "shell/common/Paging.h"

namespace solvane {

class SettingTagWindow;

/// The picker's name strip: it searches the list for the typed name, or registers it as a new tag.
class RegistTagMc : public AppClip {
 public:
  /// A tag that is new would find no work, so the search menu is not offered one.
  enum Frame { SearchAndRegister = 1, SearchOnly = 2 };

  RegistTagMc(Seat seat, SettingTagWindow& picker);

  EntryField& tagInputTxt;

  /// The filter that goes with every list request.
  std::string inputName;

  void onCreateTag();
  void onBtnTagSearch();

 private:
  void onCompleteRegistTag(int askedOpening, const FormVars& reply);

  SettingTagWindow& picker_;
  OrvoConnector loader{*this};
};

/// The tag picker: chooses a tag from the server's list for one slot of whoever opened it.
class SettingTagWindow : public PagedScreen {
 public:
  enum Caller { FromCreate = 0, FromDetail = 1, FromSearch = 2 };
  enum Sort { ByFrequency = 0, ByNumber = 1, ByCharacters = 2 };
  enum SortFrame { NotChosen = 1, Chosen = 2 };
  struct Tag {
    int id;
    std::string name;
  };

  explicit SettingTagWindow(Seat seat);

  RegistTagMc& regist_tag_mc;
  Clip& btn_sort_fre_mc;
  Clip& btn_sort_number_mc;
  Clip& btn_sort_moji_mc;
  Numbered<TagUnit2> units;
  TextField& emptyTxt;
  PageNumber& page_mc;
  PageLoadNote& load_note_mc;
  Clip& btn_tag_delete_mc;

  Caller referencePage = FromCreate;
  int referenceUnitNumber = 0;
  bool tagExistFlg = false;
  int sortCode = ByFrequency;
  /// The caches hold the rows of a name search.
  bool tagSearchFlg = false;
  PageCache<Tag> tagFreData, tagNumberData, tagMojiData;

  void displayFromCreate(TagReceiver& caller, int slot, bool holdsTag) { open(FromCreate, caller, slot, holdsTag); }
  void displayFromDetail(TagReceiver& caller, int slot, bool holdsTag) { open(FromDetail, caller, slot, holdsTag); }
  void displayFromSearch(TagReceiver& caller, int slot, bool holdsTag) { open(FromSearch, caller, slot, holdsTag); }
  void display();
  void unDisplay() { hideScreen(); }
  void onBtnClose() { unDisplay(); }

  void onUnit2(int row, int id, const std::string& tagName, bool locked);
  void onTagDelete();
  void onSortFre() { sortBy(ByFrequency); }
  void onSortNumber() { sortBy(ByNumber); }
  void onSortMoji() { sortBy(ByCharacters); }

  /// Lists the tags that pass the name strip's filter.
  void startNameSearch();
  void exeConnect();
  void registSuccess(int id, const std::string& tagName);
  void dropCaches();
  /// Differs for each opening, so that a late reply cannot fill a slot that it was not meant for.
  int opening() const { return opening_; }

 private:
  void open(Caller kind, TagReceiver& caller, int slot, bool holdsTag);
  void sortBy(Sort sort);
  void endNameSearch();
  void showPage() override;
  void tellPageNumber() override;
  void turn(int step) override { turnOrStay(step); }
  void onCompleteGetList(int askedSort, int askedPage, const FormVars& reply);
  void tellRows();
  /// False if the caller no longer takes it.
  bool handBack(int id, const std::string& tagName);
  PageCache<Tag>& cacheOf(int sort);

  TagReceiver* caller_ = nullptr;
  int opening_ = 0;
  OrvoConnector loader{*this};
};

}  // namespace solvane
