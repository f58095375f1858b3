/*
 * Puts the chosen look on a character's renderers and keeps a record of each choice for saving.
 * Every handler follows the same path: Apply changes the renderer and writes to customizedData,
 * and FromJSON takes over a saved record and redraws from it. SkinData runs the seven handlers
 * together. Defaults have to be set before a record is loaded, because SetDefaults ends by
 * emptying the records.
 */
#include "characters/skin/SkinData.h"

#include <charconv>
#include <optional>

#include "characters/skin/HairStyleAssetManager.h"
#include "characters/wardrobe/Look.h"
#include "characters/wardrobe/WearableAssets.h"
#include "engine/render/SpriteRenderer.h"

namespace lumo::characters {
namespace {

std::string ToHex(Color color) {
  // Clamping keeps each channel to two digits. For example, 1, 0.5, 0, 1 becomes FF8000FF, as
  // 127.5 is rounded to 128.
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

/// Reads RRGGBBAA or RRGGBB.
std::optional<Color> ParseHex(const Json& value) {
  std::string digits = value.AsString();
  if (digits.size() == 6) digits += "FF";
  std::uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  // from_chars stops at the first character that is no hex digit, so comparing its end rejects
  // text such as "12G45678". The length test rejects an empty string.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
  const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xFF); };
  return Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

void Tint(const Ref<SpriteRenderer>& renderer, Color color) {
  if (renderer) renderer->color = color;
}

void ShowIfDrawn(const Ref<SpriteRenderer>& renderer) {
  if (renderer) renderer->GetNode().SetActive(static_cast<bool>(renderer->sprite));
}

}  // namespace

void SkinHandler::Change(std::string_view key, const Ref<SpriteRenderer>& renderer, const Sprite& sprite) {
  // The choice is recorded even when there is no renderer to show it.
  if (renderer) renderer->sprite = sprite;
  customizedData.Set(key, GuidOrNone(sprite));
}

void SkinHandler::Restore(std::string_view key, const Ref<SpriteRenderer>& renderer) const {
  const Sprite sprite = Sprite::Find(customizedData[key].AsString());
  // A sprite that cannot be found leaves the present one in place, so a feature does not vanish.
  if (renderer && sprite) renderer->sprite = sprite;
}

void SkinHandler::RestoreOptional(std::string_view key, const Ref<SpriteRenderer>& renderer) const {
  // Hair and beards may be absent by choice. A key without a string changes nothing, while an
  // empty string or kNone takes the sprite away and hides its object.
  if (!renderer || !customizedData[key].IsString()) return;
  const std::string guid = customizedData[key].AsString();
  if (guid.empty() || guid == kNone) renderer->sprite = {};
  Restore(key, renderer);
  ShowIfDrawn(renderer);
}

void HairHandler::Apply(const HairAsset& hair) { ChangeStyle(hair.backHairGuid, hair.foreHairGuid); }

void HairHandler::Apply(const HairStyle& hairStyle) { ChangeStyle(hairStyle.backHairGuid, hairStyle.foreHairGuid); }

void HairHandler::ChangeStyle(const Sprite& back, const Sprite& fore) {
  Change("backHair", hairWearBack, back);
  Change("foreHair", hairWear, fore);
  ShowIfDrawn(hairWearBack);
  ShowIfDrawn(hairWear);
  // The colour goes in with the style, since the record may have been emptied by SetDefaults and
  // would otherwise lack it.
  customizedData.Set("foreHairColor", ToHex(hairColor));
}

void HairHandler::SetHairColor(Color color) {
  hairColor = color;
  Tint(hairWear, color);
  Tint(hairWearBack, color);
  customizedData.Set("foreHairColor", ToHex(color));
}

void HairHandler::FromJSON(const Json& node) {
  customizedData = node;
  RestoreOptional("backHair", hairWearBack);
  RestoreOptional("foreHair", hairWear);
  // The record must be taken over before this, as SetHairColor writes into it. A colour saved as
  // RRGGBB is thereby rewritten with FF at its end, and an unreadable one leaves the hair as it
  // was.
  if (const std::optional<Color> color = ParseHex(node["foreHairColor"])) SetHairColor(*color);
}

void BodyColorHandler::Apply(Color color) {
  for (const Ref<SpriteRenderer>& skin : allSkin) Tint(skin, color);
  customizedData.Set("bodyColorHandler", ToHex(color));
}

void BodyColorHandler::FromJSON(const Json& node) {
  customizedData = node;
  if (const std::optional<Color> color = ParseHex(node["bodyColorHandler"])) Apply(*color);
}

void MouthHandler::Apply(const MouthAsset& asset) {
  // Kept apart from the renderer, so that UpdateMouth can put the mouth back after something else
  // has changed the sprite shown.
  appliedSprite = asset.mouthGuid;
  Change("mouth", mouth, appliedSprite);
}

void MouthHandler::FromJSON(const Json& node) {
  customizedData = node;
  Restore("mouth", mouth);
}

void MouthHandler::UpdateMouth() const {
  if (mouth && appliedSprite) mouth->sprite = appliedSprite;
}

void EyebrowHandler::Apply(const EyebrowsAsset& asset) {
  appliedSprite = asset.eyebrowGuid;
  Change("eyebrow", eyebrow, appliedSprite);
}

void EyebrowHandler::FromJSON(const Json& node) {
  customizedData = node;
  Restore("eyebrow", eyebrow);
}

void EyebrowHandler::UpdateEyebrows() const {
  // Does nothing until Apply has supplied a sprite, and again after SetDefaults has cleared it.
  if (eyebrow && appliedSprite) eyebrow->sprite = appliedSprite;
}

void EyeHandler::Apply(const EyeAsset& asset) {
  Change("eyeBall", eyeBall, asset.eyeBallGuid);
  Change("eyeLid", eyeLid, asset.eyeLidGuid);
}

void EyeHandler::FromJSON(const Json& node) {
  customizedData = node;
  Restore("eyeBall", eyeBall);
  Restore("eyeLid", eyeLid);
}

void NoseHandler::Apply(const NoseAsset& asset) { Change("nose", nose, asset.noseGuid); }

void NoseHandler::FromJSON(const Json& node) {
  customizedData = node;
  Restore("nose", nose);
}

void BeardHandler::Apply(const BeardAsset& asset) {
  Change("beard", beard, asset.beardGuid);
  // An asset without a sprite means clean-shaven, so the beard's object is switched off.
  ShowIfDrawn(beard);
}

void BeardHandler::FromJSON(const Json& node) {
  customizedData = node;
  RestoreOptional("beard", beard);
}

void SkinData::SetDefaults(const Look& look) {
  if (look.skin) bodyColorHandler.Apply(look.skin->color);
  if (look.hair) hairHandler.Apply(*look.hair);
  if (look.eyes) eyeHandler.Apply(*look.eyes);
  if (look.eyebrows) eyebrowHandler.Apply(*look.eyebrows);
  if (look.nose) noseHandler.Apply(*look.nose);
  if (look.mouth) mouthHandler.Apply(*look.mouth);
  if (look.beard) beardHandler.Apply(*look.beard);
  // Comes after the hair has been applied. Without a colour in the look, the renderer's own is
  // used, which brings hairColor into line with what is drawn.
  if (hairHandler.hairWear) hairHandler.SetHairColor(look.hairColor.value_or(hairHandler.hairWear->color));

  // The Apply calls above also filled the records and the remembered sprites. Clearing both keeps
  // defaults from being saved as choices, so a new handler belongs in the list below as well.
  mouthHandler.appliedSprite = eyebrowHandler.appliedSprite = {};
  for (SkinHandler* handler : std::initializer_list<SkinHandler*>{
           &hairHandler, &bodyColorHandler, &mouthHandler, &eyeHandler, &noseHandler, &eyebrowHandler, &beardHandler}) {
    handler->customizedData = {};
  }
}

// These names must match the ones FromJSON reads, or that part of a saved look is lost.
Json SkinData::ToJSON() const {
  return Json::Object({{"hairHandler", hairHandler.ToJSON()},
                       {"bodyColorHandler", bodyColorHandler.ToJSON()},
                       {"mouthHandler", mouthHandler.ToJSON()},
                       {"eyeHandler", eyeHandler.ToJSON()},
                       {"noseHandler", noseHandler.ToJSON()},
                       {"eyebrowHandler", eyebrowHandler.ToJSON()},
                       {"beardHandler", beardHandler.ToJSON()}});
}

// Each handler's record is replaced as a whole, so choices made earlier are no longer saved unless
// the loaded record holds them.
void SkinData::FromJSON(const Json& node) {
  hairHandler.FromJSON(node["hairHandler"]);
  bodyColorHandler.FromJSON(node["bodyColorHandler"]);
  mouthHandler.FromJSON(node["mouthHandler"]);
  eyeHandler.FromJSON(node["eyeHandler"]);
  noseHandler.FromJSON(node["noseHandler"]);
  eyebrowHandler.FromJSON(node["eyebrowHandler"]);
  beardHandler.FromJSON(node["beardHandler"]);
}

}  // namespace lumo::characters
