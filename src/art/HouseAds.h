#pragma once

#include "stage/Ads.h"
#include "stage/Clip.h"

namespace solvane::art {

/// Stands in for an ad network with the app's own quiet cards, so it has no use for the identifiers.
class HouseAds : public Ads {
 public:
  /// Adds its two clips to `layer`.
  explicit HouseAds(Clip& layer);

  void initialise(const std::string&) override {}
  void setBannerUnit(const std::string&) override {}
  void showBanner() override;
  void removeBanner() override { banner_mc.visible = false; }
  bool loadInterstitial(const std::string&) override { return ready_ = true; }
  bool isInterstitialReady() const override { return ready_; }
  void showPendingInterstitial() override;

 private:
  Clip& banner_mc;
  Clip& interstitial_mc;
  int bannersShown_ = 0;
  int interstitialsShown_ = 0;
  bool ready_ = false;
};

}  // namespace solvane::art
