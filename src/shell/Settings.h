#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvane {

/// What differs between installations. An outside address that is empty is not set.
struct Settings {
  /// The server base, which ends in "/".
  std::string DOMAIN;
  /// The home screen's information page; the server's own when empty.
  std::string infoUrl;

  std::string URL_BBS;
  std::string URL_MAGAZINE;
  std::string URL_HONSHI_LINK;
  std::string postIntentUrl;
  std::string introductionUrl;

  std::string adPublisherId;
  std::string adBannerUnitId;
  std::string adInterstitialUnitId;

  /// A line that was passed over for a fault, counted from 1, and what is wrong with it.
  struct Fault {
    int line = 0;
    std::string what;
  };
  /// In the order of their lines.
  std::vector<Fault> faults;

  /// Lines of "name = value", and notes that begin with "#". Blank lines and notes are passed over, and so are lines
  /// without "=" and unknown names, each with a fault. A leading byte-order mark is no part of the first name.
  static Settings parse(std::string_view text);

  std::string URL_TWEET1() const;
  std::string URL_TWEET2() const;
  /// The address that prepares a post of the text; empty when the post intent is not set.
  std::string shareUrl(std::string_view text) const;
};

}  // namespace solvane
