#pragma once

#include <string>

namespace solvane {

/// An ad network's kit: a banner at the bottom centre, and interstitials that are loaded first and shown later.
class Ads {
 public:
  virtual ~Ads() = default;
  virtual void initialise(const std::string& publisherId) = 0;
  virtual void setBannerUnit(const std::string& unitId) = 0;
  virtual void showBanner() = 0;
  virtual void removeBanner() = 0;
  /// False when the load could not be started.
  virtual bool loadInterstitial(const std::string& unitId) = 0;
  virtual bool isInterstitialReady() const = 0;
  virtual void showPendingInterstitial() = 0;
};

}  // namespace solvane
