#pragma once

#include "shell/help/Page.h"

namespace solvane::help {

const Pages& tutorialPages();

}  // namespace solvane::help
