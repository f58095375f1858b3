#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/system/Clock.h"
#include "platform/ads/AdNetwork.h"
#include "platform/dialogs/Overlay.h"

namespace lumo {
class Image;
}

namespace lumo::platform {

/// A card that invites the child to one of the islands. It closes by itself when its bar is full.
class AdCard : public Overlay {
  LUMO_COMPONENT(AdCard, Overlay, stage, bar, seconds)

 public:
  void Show(const Template<>& invitation);
  bool WasWatched() const { return watched; }

 private:
  Routine CountDown();

  Ref<Node> stage;
  Ref<Image> bar;
  float seconds = 5;

  bool watched = false;
};

/// Stands in for an advertising network: it shows the game's own islands in turn, and needs no connection.
class HouseAds : public AdNetwork {
  LUMO_COMPONENT(HouseAds, AdNetwork, interstitialCard, rewardedCard, invitations, icon)

 public:
  void Load(AdKind /*kind*/, const std::string& /*placement*/) override {}
  /// An interstitial card is ready at most once in the game manager's interval between advertisements.
  bool IsReady(AdKind kind, const std::string& /*placement*/) const override;
  void Show(AdKind kind, const std::string& placement) override;
  void LoadNative(const std::string& unitId, std::function<void(std::shared_ptr<NativeAd>)> handler) override;

 private:
  Routine Present(AdKind kind, std::string placement);

  Template<AdCard> interstitialCard;
  Template<AdCard> rewardedCard;
  std::vector<Template<>> invitations;
  Sprite icon;

  bool showing = false;
  size_t shownCount = 0;
  std::optional<DateTime> lastInterstitial;
};

}  // namespace lumo::platform
