/*
 * Tracks advertisements by kind and placement, as states that callers can poll. Show and Load
 * change the state here, while the end of a showing arrives through OnFinished. The network is
 * looked up anew on each call, so it may be absent.
 */
#include "platform/ads/AdDelegates.h"

#include <map>

namespace lumo::platform {
namespace {

template <class Delegate>
Delegate& DelegateOf(const std::string& placement) {
  const std::string name = placement.empty() ? kDefaultPlacement : placement;
  // try_emplace builds a delegate just for a new name; an empty name and "Default" share one.
  // References into a std::map survive later insertions, so callers may keep the result.
  return Service<std::map<std::string, Delegate>>().try_emplace(name, name).first->second;
}

bool IsReady(AdKind kind, const std::string& placement) {
  const Ref<AdNetwork> network = InstanceOf<AdNetwork>();
  return network && network->IsReady(kind, placement);
}

void RequestLoad(AdKind kind, const std::string& placement) {
  if (const Ref<AdNetwork> network = InstanceOf<AdNetwork>()) network->Load(kind, placement);
}

}  // namespace

RewardedAdDelegate& RewardedAdDelegate::GetDelegate(const std::string& placement) {
  return DelegateOf<RewardedAdDelegate>(placement);
}

RewardedAdDelegate& RewardedAdDelegate::LoadRewardedAd(const std::string& placement) {
  RewardedAdDelegate& delegate = GetDelegate(placement);
  // Without the reset, Load would return early for a delegate that is still Loading or Showing.
  delegate.Reset();
  delegate.Load();
  return delegate;
}

bool RewardedAdDelegate::IsLoaded() const { return IsReady(AdKind::Rewarded, placement); }

void RewardedAdDelegate::Load() {
  if (status == State::Loading || status == State::Showing) return;
  RequestLoad(AdKind::Rewarded, placement);
  // The state stays Loading even after the advertisement has arrived; IsLoaded, which asks the
  // network, tells when it can be shown.
  status = State::Loading;
}

bool RewardedAdDelegate::Show() {
  if (!IsLoaded()) return false;
  status = State::Showing;
  // IsLoaded has answered true, which implies a network, so no null test is needed.
  InstanceOf<AdNetwork>()->Show(AdKind::Rewarded, placement);
  return true;
}

InterstitialAdDelegate& InterstitialAdDelegate::GetDelegate(const std::string& placement) {
  return DelegateOf<InterstitialAdDelegate>(placement);
}

InterstitialAdDelegate& InterstitialAdDelegate::LoadInterstitial(const std::string& placement) {
  InterstitialAdDelegate& delegate = GetDelegate(placement);
  delegate.Reset();
  delegate.Load();
  return delegate;
}

bool InterstitialAdDelegate::IsLoaded() const { return IsReady(AdKind::Interstitial, placement); }

void InterstitialAdDelegate::Load() {
  if (status == State::Loading || status == State::Showing) return;
  RequestLoad(AdKind::Interstitial, placement);
  status = State::Loading;
}

void InterstitialAdDelegate::Show() {
  const Ref<AdNetwork> network = InstanceOf<AdNetwork>();
  // With no network, no finish report would come, so the state goes straight to Finished and
  // nobody waits on IsShowing.
  status = network ? State::Showing : State::Finished;
  if (network) network->Show(AdKind::Interstitial, placement);
}

}  // namespace lumo::platform
