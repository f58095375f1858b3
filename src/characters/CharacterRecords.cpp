// How a CharacterBehaviour is saved, restored and customised.

#include "characters/CharacterBehaviour.h"
#include "characters/CharacterState.h"
#include "characters/parts/CharacterPart.h"
#include "characters/wardrobe/WearableAssets.h"
#include "characters/wear/BodyWear.h"
#include "engine/physics/Collider.h"
#include "platform/AnalyticsManager.h"

namespace lumo::characters {
namespace {

// Two things are reported: the GUID of the asset that was chosen and the identifier of the
// catalogue piece it belongs to. The Apply methods call this before making the change, so a choice
// is also reported for a character that has no slots to put it in.
template <class Asset>
void ReportChange(std::string_view event, const WearableAsset& piece, const Asset& asset) {
  platform::AnalyticsManager::Builder(event)
      .Add("guid", GuidOrNone(asset))
      .Add("identifier", piece.Identifier())
      .Send();
}

}  // namespace

// An inactive copy has not been created yet, so whatever touches the look first sees to this.
void CharacterBehaviour::ApplyLook() {
  // Sets the flag and leaves if it was already set. A second run would put the default look back
  // over one that was loaded or chosen since.
  if (std::exchange(hasLook, true)) return;
  skinData.SetDefaults(look);
  if (WearablesData_Base* slots = Wearables()) slots->Select(look);
}

void CharacterBehaviour::ReadLook(const Json& record) {
  // Uses up the one-time defaults before the record is read. Otherwise OnCreate or Init, which
  // come later for a copy, would overwrite the restored look.
  ApplyLook();
  if (WearablesData_Base* slots = Wearables()) slots->FromJSON(record["wearables"], *this);
  skinData.FromJSON(record["skin"]);
}

void CharacterBehaviour::WriteLook(Json& record) {
  // A copy that was never created still has to write a full look, so the defaults are put in place
  // first.
  ApplyLook();
  if (WearablesData_Base* slots = Wearables()) record.Set("wearables", slots->ToJSON(*this));
  // Newborn babies are saved without a skin record.
  if (id != ID::NEW_BORN_BABY_CHARACTER) record.Set("skin", skinData.ToJSON());
}

Json CharacterBehaviour::PartsRecord() {
  if (partsData.IsObject()) return partsData;  // never set up, so it still holds what it came with
  Json records = Json::Object();
  for (const Ref<CharacterPart>& part : parts) {
    // A part with nothing to save is left out. Records are filed under the part's name, so two
    // parts with the same name would overwrite each other.
    if (const Json record = part->Record(); !record.IsNull()) records.Set(part->Name(), record);
  }
  return records;
}

Json CharacterBehaviour::ToJSON() {
  Json record = Json::Object({{"name", Category + "/" + Name()},
                              {"path", path},
                              {"guid", templateGuid},
                              {"pos", Position()},
                              {"rot", GetNode().Rotation()},
                              {"parts", PartsRecord()}});
  WriteLook(record);
  return record;
}

void CharacterBehaviour::FromJSON(const Json& record) {
  ReadLook(record);
  // Before Init the list of parts is empty, so the records are kept here until InitParts hands
  // them out.
  partsData = record["parts"];
  if (stateManager) RestoreParts();  // a mannequin is set up first, like any thing in a room
}

void CharacterBehaviour::RestoreParts() {
  // Taking the records out leaves partsData empty, which makes PartsRecord ask the live parts from
  // now on instead of repeating the old data. A part without a record is still told to restore.
  const Json records = std::exchange(partsData, {});
  for (const Ref<CharacterPart>& part : parts) part->Restore(records[part->Name()]);
}

Json CharacterBehaviour::GetSceneStateData() {
  Json state = PaletteObject::GetSceneStateData();
  // The posture is saved with the scene and not in ToJSON, so a record on its own restores the
  // person but not the pose.
  if (CurrentState()) state.Set("CharacterState", CurrentState()->ToJSON());
  return state;
}

void CharacterBehaviour::PlaceInsideScene(const Json& node) {
  PaletteObject::PlaceInsideScene(node);
  // The base class places the character first, because returning to a seat or bed depends on what
  // lies under the body. Init must have run by now, as the state is used without a test.
  CurrentState()->FromJSON(node["CharacterState"]);
}

shell::CustomizableData CharacterBehaviour::GetCustomizableData() {
  // The GUID is made once and then kept, so customising the same character again updates one entry
  // instead of adding another.
  if (customizedGuid.empty()) customizedGuid = shell::CustomAssetManager::NewGuid("CharacterBehaviour");
  if (const Ref<BodyWear> clothes = wearablesData ? wearablesData->bodyWearHandler.Clothes() : nullptr) {
    // Clothes are customisable in their own right and are saved separately, before the look is
    // written.
    shell::CustomAssetManager::SaveCustomizable(*clothes);
  }
  Json data = Json::Object();
  WriteLook(data);
  return {templateGuid, customizedGuid, data};
}

void CharacterBehaviour::SetCustomizableData(const std::string& guid, const Json& node) {
  customizedGuid = guid;
  ReadLook(node);
  TouchCollider().GetNode().SetLocalScale(Vec3(1));
}

void CharacterBehaviour::ApplyShirt(const ShirtAsset& asset) {
  ReportChange("ApplyShirt", asset, asset.shirtGuid);
  // Alter is given just the parts that this asset names, so a shirt and trousers can be changed
  // one after the other. Footwear, hats and glasses are instead chosen whole, by GUID, through
  // Select.
  if (wearablesData) wearablesData->bodyWearHandler.Alter(PartsOf(asset));
}

void CharacterBehaviour::ApplyPant(const PantAsset& asset) {
  ReportChange("ApplyPant", asset, asset.lowerBodyGuid);
  if (wearablesData) wearablesData->bodyWearHandler.Alter(PartsOf(asset));
}

void CharacterBehaviour::ApplyCape(const CapeAsset& asset) {
  ReportChange("ApplyCape", asset, asset.capeMeshGuid);
  // Names a single part, so the clothes under the cape are not mentioned in the change.
  if (wearablesData) wearablesData->bodyWearHandler.Alter({{"cape", asset.capeMeshGuid}});
}

void CharacterBehaviour::ApplyDrape(const DrapeAsset& asset) {
  ReportChange("ApplyDrape", asset, asset.drapeMeshGuid);
  if (wearablesData) wearablesData->bodyWearHandler.Alter({{"drape", asset.drapeMeshGuid}});
}

void CharacterBehaviour::ApplyShoes(const FootWearAsset& asset) {
  // The report carries the GUID of the right shoe, while the slot below is filled from that of the
  // pair.
  ReportChange("ApplyShoes", asset, asset.rightFootGuid);
  if (wearablesData) wearablesData->footWearHandler.Select(asset.footWearGuid.Guid());
}

void CharacterBehaviour::ApplyHeadWear(const HeadWearAsset& asset) {
  ReportChange("ApplyHeadWear", asset, asset.headWearGuid);
  if (wearablesData) wearablesData->headWearHandler.Select(asset.headWearGuid.Guid());
}

void CharacterBehaviour::ApplyEyeWear(const EyeWearAsset& asset) {
  ReportChange("ApplyEyeWear", asset, asset.eyeWearGuid);
  if (wearablesData) wearablesData->eyeWearHandler.Select(asset.eyeWearGuid.Guid());
}

void CharacterBehaviour::ApplyHair(const HairAsset& asset) {
  // The fore hair stands for the whole hairstyle in the report; the handler receives the complete
  // asset.
  ReportChange("ApplyHair", asset, asset.foreHairGuid);
  // Skin pieces live in skinData, which a character has even without clothing slots, so no test is
  // needed here or in the methods below.
  skinData.hairHandler.Apply(asset);
}

void CharacterBehaviour::ApplyBeard(const BeardAsset& asset) {
  ReportChange("ApplyBeard", asset, asset.beardGuid);
  skinData.beardHandler.Apply(asset);
}

void CharacterBehaviour::ApplyMouth(const MouthAsset& asset) {
  ReportChange("ApplyMouth", asset, asset.mouthGuid);
  skinData.mouthHandler.Apply(asset);
}

void CharacterBehaviour::ApplyNose(const NoseAsset& asset) {
  ReportChange("ApplyNose", asset, asset.noseGuid);
  skinData.noseHandler.Apply(asset);
}

void CharacterBehaviour::ApplyEyes(const EyeAsset& asset) {
  ReportChange("ApplyEyes", asset, asset.eyeBallGuid);
  skinData.eyeHandler.Apply(asset);
}

void CharacterBehaviour::ApplyEyebrows(const EyebrowsAsset& asset) {
  ReportChange("ApplyEyebrows", asset, asset.eyebrowGuid);
  skinData.eyebrowHandler.Apply(asset);
}

void CharacterBehaviour::ApplySkinColor(const SkinColorAsset& asset) {
  ReportChange("ApplySkinColor", asset, asset.skinColorGuid);
  // The colour itself is applied; the GUID serves the report.
  skinData.bodyColorHandler.Apply(asset.color);
}

}  // namespace lumo::characters
