/*
 * Presents the game's own invitations as advertisements, one card at a time. Show starts a routine
 * that puts up a card, checks it frame by frame and raises finished once. The card runs its own
 * countdown and then dismisses itself.
 */
#include "platform/ads/HouseAds.h"

#include "engine/scene/Define.h"
#include "engine/ui/Image.h"
#include "platform/LocalizationManager.h"
#include "platform/Product.h"
#include "platform/ads/NativeAdDelegate.h"
#include "shell/GameManager_2.h"

namespace lumo::platform {

namespace {

constexpr int kDefaultIntervalSeconds = 60;

}  // namespace

LUMO_DEFINE(AdCard);
LUMO_DEFINE(HouseAds);

void AdCard::Show(const Template<>& invitation) {
  invitation.Instantiate({.parent = stage});
  Start(CountDown());
}

Routine AdCard::CountDown() {
  co_await Over(seconds, [this](float progress) { bar->fill = progress; });
  watched = true;
  // Long enough for whoever waits for the card to see that.
  co_await NextFrame();
  Dismiss();
}

bool HouseAds::IsReady(AdKind kind, const std::string& /*placement*/) const {
  if (showing) return false;
  if (kind != AdKind::Interstitial || !lastInterstitial) return true;
  const Ref<shell::GameManager_2> manager = InstanceOf<shell::GameManager_2>();
  const int interval = manager ? manager->InterstitialInterval() : kDefaultIntervalSeconds;
  // Counted from when the last card appeared: with the fallback of 60, 59 seconds is too early and
  // 60 is enough. Rewarded cards are exempt.
  return Now() - *lastInterstitial >= interval;
}

void HouseAds::Show(AdKind kind, const std::string& placement) { Start(Present(kind, placement)); }

Routine HouseAds::Present(AdKind kind, std::string placement) {
  const Template<AdCard> design = kind == AdKind::Rewarded ? rewardedCard : interstitialCard;
  if (showing || !design || invitations.empty()) {
    // Waiting a frame keeps the network's promise not to report from inside the call that asked.
    co_await NextFrame();
    co_return finished.Raise(kind, placement, AdOutcome::Failed);
  }
  showing = true;
  if (kind == AdKind::Interstitial) lastInterstitial = Now();
  const Ref<AdCard> card = design.Instantiate();
  // Three invitations come up as 0, 1, 2, 0, in one sequence for both kinds. The test above rules
  // out a division by zero.
  card->Show(invitations[shownCount++ % invitations.size()]);
  while (card && !card->WasWatched()) co_await NextFrame();
  // Cleared before the report, so that a handler may show the next card at once.
  showing = false;
  // The reference is empty if the card went away before its bar was full, which counts as skipped.
  finished.Raise(kind, placement, card ? AdOutcome::Completed : AdOutcome::Skipped);
}

void HouseAds::LoadNative(const std::string& /*unitId*/, std::function<void(std::shared_ptr<NativeAd>)> handler) {
  const auto ad = std::make_shared<NativeAd>(
      NativeAd{.texts = {{AssetType::HeadlineText, kProductName},
                         {AssetType::CallToAction, Localized("come_and_play", "Come and play!")}},
               .icon = icon,
               .images = {icon}});
  // Deferred so that the handler does not run inside LoadNative; the closure keeps the
  // advertisement alive until then.
  After(0, [ad, handler = std::move(handler)] { handler(ad); });
}

}  // namespace lumo::platform
