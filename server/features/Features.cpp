#include "features/Features.h"

namespace solvane::server {

Feature accountFeature();
Feature answerFeature();
Feature authorFeature();
Feature bookmarkFeature();
Feature commentFeature();
Feature descriptionFeature();
Feature festivalFeature();
Feature festivalRunFeature();
Feature homeFeature();
Feature pageFeature();
Feature rankingFeature();
Feature starterFeature();
Feature starterFestivalFeature();
Feature tagFeature();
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
      homeFeature(),             // users/getFirstInfo/
      pageFeature(),             // web pages
      starterFeature(),          // the works of a new database
      starterFestivalFeature(),  // and its festivals
  };
}

}  // namespace solvane::server
