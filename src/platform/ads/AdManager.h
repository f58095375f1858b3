#pragma once

#include <string>
#include <vector>

#include "platform/Module.h"
#include "platform/ads/AdDelegates.h"

namespace lumo::platform {

class NativeAdDelegate;

/// Shows advertisements. After a show call that answers true, the caller waits while the delegate `IsShowing`.
class AdManager : public Module {
  LUMO_COMPONENT(AdManager, Module, defaultNativeAdID, customNativeAds)

 public:
  static Event<>& RewardedAdShowEvent();
  static Event<>& RewardedAdCompletedEvent();

  /// Also raised when the advertisement could not be shown after all.
  static Event<>& RewardedAdSkippedEvent();

  Routine Init() override;

  RewardedAdDelegate& LoadRewardedAd(const std::string& placement = {});
  InterstitialAdDelegate& LoadInterstitialAd(const std::string& placement = {});
  NativeAdDelegate& LoadNativeAd(const std::string& placement = {});

  // These hand back the delegate even when they answer false.
  bool ShowRewardAd(Ref<RewardedAdDelegate>& delegate) { return ShowRewardAd({}, delegate); }
  bool ShowRewardAd(const std::string& placement, Ref<RewardedAdDelegate>& delegate);
  bool ShowInterstitialAd(Ref<InterstitialAdDelegate>& delegate) { return ShowInterstitialAd({}, delegate); }
  bool ShowInterstitialAd(const std::string& placement, Ref<InterstitialAdDelegate>& delegate);

  bool IsRewardAdLoaded() const;
  std::vector<std::string> GetAdPlacements() const;

  // The unit ids for NativeAdDelegate::Init.
  std::string defaultNativeAdID;
  std::map<std::string, std::string> customNativeAds;  // by placement
};

}  // namespace lumo::platform
