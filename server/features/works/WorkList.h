#pragma once

#include <string>

#include "core/Page.h"
#include "core/Request.h"
#include "core/Rules.h"

namespace solvane::server {

/// The reply of a work list, from a page whose rows hold an "id".
FormVars describeWorks(Request& request, Page page);

/// The reply of a work list, from a SELECT that gives the works in order in a column named "id".
FormVars workList(Request& request, int page, const std::string& sql, const auto&... args) {
  return describeWorks(request, Page::select(request.db, page, rules::kWorksPerPage, sql, args...));
}

}  // namespace solvane::server
