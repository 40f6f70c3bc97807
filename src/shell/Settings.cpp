/*
 * Reads the settings text into its fields through a table of member pointers, and builds the
 * addresses for sharing a post. A faulty line is recorded and skipped, so one bad line does not
 * lose the others.
 */
#include "shell/Settings.h"

#include <map>

#include "util/Text.h"

namespace solvane {

Settings Settings::parse(std::string_view text) {
  static const std::map<std::string_view, std::string Settings::*> kFields{
      {"server", &Settings::DOMAIN},
      {"information_page", &Settings::infoUrl},
      {"message_board", &Settings::URL_BBS},
      {"magazine_archive", &Settings::URL_MAGAZINE},
      {"magazine_home", &Settings::URL_HONSHI_LINK},
      {"post_intent", &Settings::postIntentUrl},
      {"introduction_page", &Settings::introductionUrl},
      {"ad_publisher", &Settings::adPublisherId},
      {"ad_banner_unit", &Settings::adBannerUnitId},
      {"ad_interstitial_unit", &Settings::adInterstitialUnitId},
  };

  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  Settings settings;
  int number = 0;
  for (const std::string_view line : split(text, "\n")) {
    // Counted before blank lines and notes are skipped, so that a fault's number matches the line
    // in the text.
    ++number;
    if (trim(line).empty() || trim(line).starts_with('#')) continue;
    // The first "=" splits the line, so a value may itself contain one: "ad_publisher = a=b"
    // stores "a=b".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      settings.faults.push_back({number, "no \"=\" in \"" + std::string(trim(line)) + "\""});
      continue;
    }
    const std::string_view name = trim(line.substr(0, equals));
    if (const auto field = kFields.find(name); field != kFields.end()) {
      // A name given twice keeps its last value.
      settings.*field->second = trim(line.substr(equals + 1));
    } else {
      settings.faults.push_back({number, "unknown name \"" + std::string(name) + "\""});
    }
  }
  return settings;
}

std::string Settings::URL_TWEET1() const { return postIntentUrl + "?related=orvoworks&source=tweetbutton&text="; }

// "+" stands for a space in a query and "%23" for "#", which would otherwise start the fragment.
std::string Settings::URL_TWEET2() const { return "+%23shogi+" + percentEncode(introductionUrl); }

std::string Settings::shareUrl(std::string_view text) const {
  return postIntentUrl.empty() ? "" : URL_TWEET1() + percentEncode(text) + " " + URL_TWEET2();
}

}  // namespace solvane
