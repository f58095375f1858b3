#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/system/Json.h"

namespace lumo {
class SpriteRenderer;
}

namespace lumo::characters {

class BeardAsset;
class EyeAsset;
class EyebrowsAsset;
class HairAsset;
class MouthAsset;
class NoseAsset;
struct HairStyle;
struct Look;

/// One feature of a character's look. It remembers what was changed, and is null in the record until something is.
class SkinHandler {
 public:
  Json ToJSON() const { return customizedData; }

 protected:
  /// Shows a picture, or none, and records it.
  void Change(std::string_view key, const Ref<SpriteRenderer>& renderer, const Sprite& sprite);

  /// Shows the recorded picture if there is such a one.
  void Restore(std::string_view key, const Ref<SpriteRenderer>& renderer) const;

  /// For what a character may do without: also hides the renderer when the record says so.
  void RestoreOptional(std::string_view key, const Ref<SpriteRenderer>& renderer) const;

  Json customizedData;

  friend struct SkinData;
};

struct HairHandler : SkinHandler {
  LUMO_RECORD(HairHandler, hairWear, hairWearBack)

  /// The size at which hair rests.
  static constexpr float kRestScale = 1.333F;

  void Apply(const HairAsset& hair);
  void Apply(const HairStyle& hairStyle);
  void SetHairColor(Color color);
  Color GetHairColor() const { return hairColor; }
  void FromJSON(const Json& node);

  Ref<SpriteRenderer> hairWear;
  Ref<SpriteRenderer> hairWearBack;

 private:
  void ChangeStyle(const Sprite& back, const Sprite& fore);

  Color hairColor = kWhite;
};

struct BodyColorHandler : SkinHandler {
  LUMO_RECORD(BodyColorHandler, allSkin)

  void Apply(Color color);
  void FromJSON(const Json& node);

  std::vector<Ref<SpriteRenderer>> allSkin;
};

struct MouthHandler : SkinHandler {
  LUMO_RECORD(MouthHandler, mouth)

  void Apply(const MouthAsset& asset);
  void FromJSON(const Json& node);

  /// Puts the applied picture back, whatever an animation has made of it.
  void UpdateMouth() const;

  Ref<SpriteRenderer> mouth;
  Sprite appliedSprite;
};

struct EyebrowHandler : SkinHandler {
  LUMO_RECORD(EyebrowHandler, eyebrow)

  void Apply(const EyebrowsAsset& asset);
  void FromJSON(const Json& node);

  /// Puts the applied picture back, whatever an animation has made of it.
  void UpdateEyebrows() const;

  Ref<SpriteRenderer> eyebrow;
  Sprite appliedSprite;
};

struct EyeHandler : SkinHandler {
  LUMO_RECORD(EyeHandler, eyeBall, eyeLid)

  void Apply(const EyeAsset& asset);
  void FromJSON(const Json& node);

  Ref<SpriteRenderer> eyeBall;
  Ref<SpriteRenderer> eyeLid;
};

struct NoseHandler : SkinHandler {
  LUMO_RECORD(NoseHandler, nose)

  void Apply(const NoseAsset& asset);
  void FromJSON(const Json& node);

  Ref<SpriteRenderer> nose;
};

struct BeardHandler : SkinHandler {
  LUMO_RECORD(BeardHandler, beard)

  void Apply(const BeardAsset& asset);
  void FromJSON(const Json& node);

  Ref<SpriteRenderer> beard;
};

/// A character's hair, skin colour and face. A feature without a renderer is only recorded.
struct SkinData {
  LUMO_RECORD(SkinData, hairHandler, bodyColorHandler, mouthHandler, eyeHandler, noseHandler, eyebrowHandler,
              beardHandler)

  /// Shows the look as designed, which is no change and so is not recorded.
  void SetDefaults(const Look& look);

  Json ToJSON() const;
  void FromJSON(const Json& node);

  HairHandler hairHandler;
  BodyColorHandler bodyColorHandler;
  MouthHandler mouthHandler;
  EyeHandler eyeHandler;
  NoseHandler noseHandler;
  EyebrowHandler eyebrowHandler;
  BeardHandler beardHandler;
};

}  // namespace lumo::characters
