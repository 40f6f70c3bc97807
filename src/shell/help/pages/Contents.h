#pragma once

#include "shell/help/Page.h"

namespace solvane::help {

const Pages& tutorialPages();
/// The opening page, then the pages of the ten topics.
const Pages& helpPages();

// The topics. Each has the number of pages that `getFrameByHelpMenu` counts on.

Pages aboutPages();
Pages solvingPages();
Pages rulePages();
Pages creationPages();
Pages glossaryPages();
Pages accountPages();
Pages questionPages();
Pages linkPages();
Pages coinPages();
Pages otherAppPages();

}  // namespace solvane::help
