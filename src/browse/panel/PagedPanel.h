#pragma once

#include <map>

#include "browse/panel/ListPanel.h"
#include "shell/OrvoConnector.h"
#include "shell/SolvaneConst.h"

namespace solvane {

/// A list about one work or festival at a time, fetched page by page. Its page outlasts a change of subject.
class PagedPanel : public ListPanel {
 public:
  static constexpr int kRows = SolvaneConst::RANKING_PAGE_CNT;

  /// By the id of the work or festival.
  using Cache = std::map<int, Pages>;
  struct Asked {
    int id;
    int page;
  };

  TextField& titleTxt;

  void displayPage() override;
  /// Fills the rows from the cache.
  void displayUnit() { showRows(cache_[subjectId_]); }

 protected:
  static constexpr std::nullopt_t kKeepRoute = std::nullopt;

  PagedPanel(Seat seat, std::string heading, std::string_view emptyNote);

  void open(int id, std::string_view title);

  virtual void fetchPage() = 0;
  virtual void drawPage() { displayUnit(); }

  /// Asks for the current page, naming the subject in the field `idField`.
  void requestPage(std::string path, std::string_view idField, std::function<void(Asked, const FormVars&)> onReply,
                   std::optional<int> route = SolvaneConst::CONNECT_ERROR_NORMAL);
  void storePage(Asked asked, const FormVars& reply) { fileReply(cache_[asked.id], asked.page, reply); }
  /// The same, but a reply without `maxpage` is dropped, so that its page is asked for again.
  void filePage(Asked asked, const FormVars& reply);
  void drawIfStillShown(Asked asked);

  int subjectId_ = 0;
  Cache cache_;

 private:
  OrvoConnector loader{*this};
};

}  // namespace solvane
