#pragma once

#include <map>
#include <optional>

#include "create/ChannelPool.h"
#include "create/CreationRecord.h"
#include "shell/board/HandCounts.h"
#include "shell/common/PageCache.h"
#include "shell/common/Paging.h"

namespace solvane {

class AuthorIntroMc;
class ConfirmCreateUpMc;
class CreateDetailStatusMc;
class CreateTitleEditMc;
class CreateTutorialMc;
class CreateUnitMc;
class KomaAllForCreateDetailMc;
class KomaAllForCreateMc;
class KomaRollMc;
class SakuiMc;
class SelectionCreateMc;
class ShogibanCreateMc;
class WishToggle;

/// The fetched pages of the creation list, and what the latest reply said beside its rows.
struct CreationCache : PageCache<CreationRecord> {
  int ab2 = 0;  ///< bought creation slots
  int ab3 = 0;
  std::string authorComment;
  std::string authorCode;
};

/// The creation screen: the list of the user's creations, the detail of one, and the position editor, a frame each.
/// Its operations are spread over files by subject, as named below.
class CreateMc : public PagedScreen {
 public:
  enum View { List = 2, Detail = 3, Editor = 4 };
  static constexpr int PER_PAGE = 6;
  using Change = std::function<void(CreationRecord&)>;

  explicit CreateMc(Seat seat);

  /// The number of creations, unknown until a list reply has told it. The next one gets the id after it.
  std::optional<int> maxId;
  int nosendWorkCount = 0;
  /// The row of `page` that the open creation came from.
  int unitId = 0;
  /// The editor holds a creation that is not in the list yet.
  bool newFlg = false;
  /// One of the edit panel's text pages has been opened.
  bool editFlg = false;
  bool loadingFlg = false;
  /// The position that the editor's is compared with when it is saved.
  std::string beforeCsv = DEFAULT_CSV;
  CreationCache createData;
  /// The open creation. Change it through `changeCreation`.
  CreationRecord createDetailData;
  HandTally sentePos{};
  HandTally gotePos{};

  // The children, back to front (CreateArt.cpp).

  Numbered<CreateUnitMc> unit;
  PageIndicator& page_mc;
  PageLoadNote& load_note_mc;
  art::Button& btn_new_create_mc;
  art::Button& btn_intro_create_mc;

  TextField& idTxt;
  TextField& guideTxt;
  TextField& editNoteTxt;
  CreateDetailStatusMc& create_detail_status_mc;
  Clip& fesng_mc;
  Clip& btn_create_title_edit_mc;
  Clip& btn_create_comment_mc;
  Clip& btn_create_message_mc;
  Clip& btn_create_check_mc;
  Clip& btn_create_scene_edit_mc;
  Clip& btn_create_progress;
  WishToggle& check_priority_mc;
  WishToggle& check_return_mc;
  Clip& btn_create_send_mc;
  Clip& shogiban_design_detail_mc;
  Numbered<KomaAllForCreateDetailMc> kma;
  HandCounts& detail_counts_mc;

  ShogibanCreateMc& shogiban_create_mc;
  Numbered<KomaAllForCreateMc> kca;
  SelectionCreateMc& selection_mc;
  HandCounts& editor_counts_mc;
  KomaRollMc& koma_roll_mc;
  TextField& titleTxt;
  Clip& btn_create_save_mc;

  art::Button& create_list_back_mc;
  CreateTitleEditMc& create_title_edit_mc;
  Clip& alert_ready_check_mc;
  SakuiMc& sakui_mc;
  AuthorIntroMc& author_intro_mc;
  ConfirmCreateUpMc& confirm_create_up_mc;
  CreateTutorialMc& create_tutorial_mc;

  // Entering and leaving, and the open creation (CreateMc.cpp).

  void display();
  void unDisplay();
  void displayCreateListInit();
  void onBtnBackClick();
  void onBtnCreateDetailBack();

  /// Changes that creation's cache row, and the open record if it is that one. A reply passes the id that its request
  /// carried, because another creation may be open by then. A list reply that is still out is not heard, as it may be
  /// older.
  void changeCreation(const std::string& id, const Change& change);
  bool showsDetailOf(const std::string& id) const;
  /// Writes the creator's solution into that creation, unless it has got another position meanwhile.
  void setSakuiData(const std::string& id, const std::string& csv, const std::string& line,
                    const std::string& finishFlg);

  // The list (list/CreateList.cpp).

  void displayCreateList(int number);
  void unitFormat();
  void getCreateListFacade();
  void getCreateList();
  void saveGetWorkList(const FormVars& reply, int askedPage);
  void tellGetCreateList();
  void exePagingBtn() { tellPagingButtons(); }
  void onBtnPagingNextClick() { turn(1); }
  void onBtnPagingBackClick() { turn(-1); }
  void onBtnReloadCreate();
  void onBtnNewCreate();
  void onIntroCreate();
  /// How many creations may be unsent at a time.
  int ableCount() const;
  void tellNewButton();

  // The detail (detail/CreateDetail.cpp).

  void onDisplayDetail(int row);
  void displayDetail(int row);
  void setDetailInfo(int row);
  void tellDetailDisplay();
  /// All of the detail but its title and its board.
  void tellDetailControls();
  bool isAbleBtnCreateSend() const;
  bool isPreDescription() const;
  bool isFes() const;
  bool isFesng() const;

  void onBtnCreateTitleEdit();
  void onBtnCreateCommentEdit();
  void onBtnCreateMessage();
  void onBtnPreDescription();
  void onBtnCreateAnyCheck();
  void onBtnCreateSend();
  void onCreateProgress();

  // The detail's requests (detail/CreateRequests.cpp). A creation changes only when its reply says so.

  void onBtnCreateTitle();
  void onBtnCreateComment();
  void onPreDescriptionSave();
  void sendCreate(int check);
  void onBtnCreateDetailStatus() { okCreate(); }
  void okCreate();
  void onCheckPriority(int check);
  void onCheckReturn(int check);

  // The editor and the two boards (editor/CreateEditor.cpp).

  void onBtnCreateSceneEdit();
  void onBtnCreateSave();
  void setDefaultKomaForCreate(std::string_view csv);
  void setDefaultKomaForDetail(std::string_view csv);
  /// The editor's position in the saved form, which gives a piece in hand no kind.
  std::string getCsv() const;
  void formatPos() { sentePos = gotePos = {}; }
  void addMochigoma(int kind, std::string_view xybn) { countHandPiece(kind, xybn, sentePos, gotePos); }
  void tellMochigoma();

 private:
  struct Wish;

  void showPage() override { displayCreateList(page); }
  void tellPageNumber() override { page_mc.tell(page, maxpage); }
  bool canTurn(int step) const override { return !loadingFlg && PagedScreen::canTurn(step); }
  void turn(int step) override;
  void forgetList();
  /// Fetches the list again: now if it shows, else on the way back to it.
  void renewList();
  void receiveList(const FormVars& reply, int askedPage);

  /// Closes and blanks all that belongs to the open creation, so that none of it is saved under the next.
  void closeCreation();
  /// True if the page is to be opened, false if the press has closed the panel.
  bool togglePage(int panelFrame);

  /// Sends a change to the open creation, with its `id` first unless the request has placed it.
  void requestChange(Request request) { requestChange(std::move(request), changes_.idle()); }
  void requestChange(Request request, OrvoConnector& channel);
  void saveText(std::string CreationTexts::*text, const TextField& entry);
  void savePreTags();
  void requestWish(const Wish& wish, int check);
  /// Redraws the list or that creation's detail, whichever shows; true if it is the detail.
  bool tellChangeOf(const std::string& id);
  void closePanel();
  /// For a reply that may come while the author is writing something else.
  void closeIdlePanel();

  void startNewCreation();
  void openEditor(std::string_view title);
  void savePosition(const std::string& csv);
  void tellPositionSaved(const std::string& csv);
  void tellLatePosition(const std::string& id);

  OrvoConnector loader{*this};
  /// Of two position saves only the later one counts, so they share a channel.
  OrvoConnector positionLoader_{*this};
  ChannelPool changes_{*this};
  /// The last position save was that of a new creation. While it is out, a list reply may or may not count that one.
  bool savingNew_ = false;
  /// By creation: the texts of a save that is still out, on which the next save must build.
  std::map<std::string, CreationTexts> textsOnTheWay_;
  /// The server may hold a change that the cache lacks.
  bool listInDoubt_ = false;
  /// Counts the closings of a creation, so that a reply can tell whether its editing still goes on.
  int visit_ = 0;
};

}  // namespace solvane
