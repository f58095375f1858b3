#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace lumo::platform {

enum class AssetType {
  Price,
  Store,
  AdvertisingText,
  BodyText,
  HeadlineText,
  Icon,
  AdChoicesLogo,
  CallToAction,
  Images,
  StarRating
};

/// The pieces of an advertisement that the game lays out itself.
struct NativeAd {
  std::map<AssetType, std::string> texts;
  Sprite icon;
  Sprite adChoicesLogo;
  std::vector<Sprite> images;
  double starRating = 0;

  /// The objects that show the pieces, for the network to watch for taps.
  std::map<AssetType, std::vector<Ref<Node>>> objects;
};

/// Follows the native advertisement of one placement. Asking for a piece as what it is not throws
/// std::invalid_argument.
class NativeAdDelegate : public Object {
 public:
  enum class State { Free, Loading, Ready, Failed };

  explicit NativeAdDelegate(const std::string& placement);

  /// Gives the unit ids by placement, before the first delegate is made.
  static void Init(std::map<std::string, std::string> customPlacements, std::string defaultAdID);
  static NativeAdDelegate& GetDelegate(const std::string& placement = {});

  /// Drops the present advertisement and loads another.
  static NativeAdDelegate& LoadNativeAd(const std::string& placement = {});

  State Status() const { return status; }
  void Load();
  void Reset() { status = State::Free; }

  // Without an advertisement, these answer nothing.
  std::optional<std::string> GetStringData(AssetType type) const;
  Sprite GetSpriteData(AssetType type) const;
  std::vector<Sprite> GetSpritesData(AssetType type) const;
  double GetStarRating() const { return nativeAd ? nativeAd->starRating : 0; }
  bool RegisterAssetObject(Node& object, AssetType type);
  void RegisterImageObjects(std::vector<Ref<Node>> objects);

 private:
  std::string unitId;
  std::shared_ptr<NativeAd> nativeAd;
  State status = State::Free;
};

}  // namespace lumo::platform
