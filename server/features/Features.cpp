#include "features/Features.h"

namespace solvane::server {

Feature accountFeature();
Feature answerFeature();
Feature authorFeature();
Feature bookmarkFeature();
Feature checkFeature();
Feature colosseumFeature();
Feature commentFeature();
Feature creationFeature();
Feature descriptionFeature();
Feature festivalFeature();
Feature festivalRunFeature();
Feature homeFeature();
Feature mvpFeature();
Feature pageFeature();
Feature rankingFeature();
Feature runFeature();
Feature starterFeature();
Feature starterFestivalFeature();
Feature tagFeature();
Feature themeFeature();
Feature workFeature();
Feature workListFeature();

std::vector<Feature> allFeatures() {
  return {
      accountFeature(),          // logins/
      workFeature(),             // works/, one at a time
      answerFeature(),           // answerMgrs/, abilities/exeLight/
      rankingFeature(),          // ranks/
      commentFeature(),          // comments/ and the block list
      bookmarkFeature(),         // bookmarks/
      descriptionFeature(),      // workStatuses/, workGoods/
      tagFeature(),              // tags/
      workListFeature(),         // works/, in lists
      authorFeature(),           // authors/ and their bookmarks
      festivalFeature(),         // festivals/, to look at
      festivalRunFeature(),      // festivals/, to play
      mvpFeature(),              // mvpUsers/
      colosseumFeature(),        // battles/
      themeFeature(),            // designates/
      creationFeature(),         // creates/, concepts/, abilities/createup/
      checkFeature(),            // createChecks/ of a creation
      runFeature(),              // the check list and its extra-solution run
      homeFeature(),             // users/getFirstInfo/
      pageFeature(),             // web pages
      starterFeature(),          // the works of a new database
      starterFestivalFeature(),  // and its festivals
  };
}

}  // namespace solvane::server
