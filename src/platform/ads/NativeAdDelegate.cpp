/*
 * Loads native advertisements through the AdNetwork and hands out their pieces, with one delegate
 * per placement. Init stores the unit ids, and a delegate copies its own once, when it is made.
 * LoadNativeAd clears the delegate and starts a load, whose callback fills nativeAd and settles
 * the status for the getters and register methods.
 */
#include "platform/ads/NativeAdDelegate.h"

#include "engine/physics/Collider.h"
#include "platform/ads/AdNetwork.h"

namespace lumo::platform {
namespace {

struct NativeAds {
  std::map<std::string, std::string> unitIds;  // by placement; the default one has an empty name
  std::map<std::string, NativeAdDelegate> delegates;
};

bool IsPicture(AssetType type) { return type == AssetType::Icon || type == AssetType::AdChoicesLogo; }

// Relies on the order of AssetType: Icon and AdChoicesLogo come before CallToAction and must be
// taken out, while Images and StarRating come after it and fail the comparison.
bool IsText(AssetType type) { return type <= AssetType::CallToAction && !IsPicture(type); }

void Require(bool fits) {
  if (!fits) throw std::invalid_argument("a native advertisement has no such piece");
}

}  // namespace

NativeAdDelegate::NativeAdDelegate(const std::string& placement) : unitId(Service<NativeAds>().unitIds[placement]) {
  if (unitId.empty()) LogWarning("Native Ad ID is Null or Empty");
}

void NativeAdDelegate::Init(std::map<std::string, std::string> customPlacements, std::string defaultAdID) {
  customPlacements[""] = std::move(defaultAdID);
  Service<NativeAds>().unitIds = std::move(customPlacements);
}

NativeAdDelegate& NativeAdDelegate::GetDelegate(const std::string& placement) {
  // References into a std::map stay valid as it grows, so a caller may keep the delegate and Load
  // may capture its address.
  return Service<NativeAds>().delegates.try_emplace(placement, placement).first->second;
}

NativeAdDelegate& NativeAdDelegate::LoadNativeAd(const std::string& placement) {
  NativeAdDelegate& delegate = GetDelegate(placement);
  // Load returns at once while the status is Loading or Ready, so it must be Free again first.
  delegate.Reset();
  delegate.nativeAd = nullptr;
  delegate.Load();
  return delegate;
}

void NativeAdDelegate::Load() {
  if (status == State::Loading || status == State::Ready) return;
  const Ref<AdNetwork> network = InstanceOf<AdNetwork>();
  // Set before the request, so that a callback that comes at once is not overwritten with Loading.
  status = network && !unitId.empty() ? State::Loading : State::Failed;
  if (status == State::Failed) return;
  network->LoadNative(unitId, [this](std::shared_ptr<NativeAd> loaded) {
    nativeAd = std::move(loaded);
    status = nativeAd ? State::Ready : State::Failed;
  });
}

std::optional<std::string> NativeAdDelegate::GetStringData(AssetType type) const {
  if (!nativeAd) return std::nullopt;
  Require(IsText(type));
  // A text that the advertisement lacks comes back as an empty string, not as nullopt.
  return nativeAd->texts[type];
}

Sprite NativeAdDelegate::GetSpriteData(AssetType type) const {
  if (!nativeAd) return {};
  Require(IsPicture(type));
  return type == AssetType::Icon ? nativeAd->icon : nativeAd->adChoicesLogo;
}

std::vector<Sprite> NativeAdDelegate::GetSpritesData(AssetType type) const {
  return nativeAd && type == AssetType::Images ? nativeAd->images : std::vector<Sprite>();
}

bool NativeAdDelegate::RegisterAssetObject(Node& object, AssetType type) {
  if (!nativeAd) return false;
  Require(IsText(type) || IsPicture(type));
  object.GetOrAdd<Collider>();
  // Registering a piece again replaces its earlier object.
  nativeAd->objects[type] = {object};
  return true;
}

void NativeAdDelegate::RegisterImageObjects(std::vector<Ref<Node>> objects) {
  if (nativeAd) nativeAd->objects[AssetType::Images] = std::move(objects);
}

}  // namespace lumo::platform
