/*
 * Connects the advertising network to the delegates and to the public events. A show call passes
 * through the delegate to the network; the network's finished event comes back to OnFinished,
 * which updates the delegate. Callers therefore learn the outcome from the delegate's state or,
 * for rewarded advertisements, from an event.
 */
#include "platform/ads/AdManager.h"

#include "engine/scene/Define.h"
#include "platform/ads/NativeAdDelegate.h"

namespace lumo::platform {
namespace {

struct RewardedEvents {
  Event<> shown, completed, skipped;
};

void OnFinished(AdKind kind, const std::string& placement, AdOutcome outcome) {
  if (kind == AdKind::Interstitial) {
    InterstitialAdDelegate::GetDelegate(placement).OnFinished();
    return;
  }
  // The delegate is updated before the event is raised, so handlers read the final state. Skipped
  // and Failed are treated alike: both leave the state Skipped and raise the skipped event.
  RewardedAdDelegate::GetDelegate(placement).OnFinished(outcome);
  (outcome == AdOutcome::Completed ? AdManager::RewardedAdCompletedEvent() : AdManager::RewardedAdSkippedEvent())
      .Raise();
}

}  // namespace

LUMO_DEFINE(AdManager);

Event<>& AdManager::RewardedAdShowEvent() { return Service<RewardedEvents>().shown; }

Event<>& AdManager::RewardedAdCompletedEvent() { return Service<RewardedEvents>().completed; }

Event<>& AdManager::RewardedAdSkippedEvent() { return Service<RewardedEvents>().skipped; }

Routine AdManager::Init() {
  const Ref<AdNetwork> network = Get<AdNetwork>();
  // Must come before the loads below, because the delegates find the network through this
  // instance.
  InstanceOf<AdNetwork>() = network;
  if (network) network->finished.Add(this, OnFinished);
  LoadRewardedAd();
  LoadInterstitialAd();
  // Ready means set up, not that an advertisement has arrived.
  isReady = true;
  co_return;
}

RewardedAdDelegate& AdManager::LoadRewardedAd(const std::string& placement) {
  return RewardedAdDelegate::LoadRewardedAd(placement);
}

InterstitialAdDelegate& AdManager::LoadInterstitialAd(const std::string& placement) {
  return InterstitialAdDelegate::LoadInterstitial(placement);
}

NativeAdDelegate& AdManager::LoadNativeAd(const std::string& placement) {
  return NativeAdDelegate::LoadNativeAd(placement);
}

bool AdManager::ShowRewardAd(const std::string& placement, Ref<RewardedAdDelegate>& delegate) {
  delegate = RewardedAdDelegate::GetDelegate(placement);
  // Tested before the event, so that no showing is announced for an advertisement that is not
  // loaded.
  if (!delegate->IsLoaded()) return false;
  RewardedAdShowEvent().Raise();
  return delegate->Show();
}

bool AdManager::ShowInterstitialAd(const std::string& placement, Ref<InterstitialAdDelegate>& delegate) {
  delegate = InterstitialAdDelegate::GetDelegate(placement);
  // The interstitial's own Show does not test readiness, so it is done here.
  if (!delegate->IsLoaded()) return false;
  delegate->Show();
  return true;
}

bool AdManager::IsRewardAdLoaded() const { return RewardedAdDelegate::GetDelegate().IsLoaded(); }

std::vector<std::string> AdManager::GetAdPlacements() const {
  const Ref<AdNetwork> network = InstanceOf<AdNetwork>();
  return network ? network->placements : std::vector<std::string>();
}

}  // namespace lumo::platform
