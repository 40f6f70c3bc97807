#pragma once

#include <functional>

#include "browse/panel/ListPanel.h"
#include "shell/OrvoConnector.h"

namespace solvane {

/// A paged list of an event. It asks the server only for the pages that it lacks.
class EventList : public ListPanel {
 public:
  TextField& headingTxt;

  void displayPage() override;
  /// Fills the rows from the cache.
  virtual void displayUnit();
  void onCompleteGetList(const FormVars& asked, const FormVars& reply);
  /// Files the reply under the request's fields.
  void tellGetList(const FormVars& asked, const FormVars& reply);

 protected:
  struct Plan {
    const char* path;
    int perPage;
    const char* heading;
    const char* emptyNote;
  };

  EventList(Seat seat, const Plan& plan);

  /// The request fields that name the current page.
  virtual FormVars query() const { return {{"page", page}}; }
  virtual Pages& pagesOf(const FormVars& asked) = 0;

  bool isCached() { return pagesOf(query()).has(page); }
  void requestPage(std::function<void(const FormVars& asked, const FormVars& reply)> onReply);
  bool stillShows(const FormVars& asked) const { return displayFlg && asked == query(); }
  /// Shows what the cache holds of the page, which is nothing, beside the note that says it could not be had.
  virtual void onFailure(const FormVars& asked);

 private:
  Plan plan_;
  OrvoConnector loader{*this};
};

}  // namespace solvane
