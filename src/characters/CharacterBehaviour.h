#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "characters/PaletteObject.h"
#include "characters/skin/SkinData.h"
#include "characters/slots/WearablesData.h"
#include "characters/wardrobe/Look.h"
#include "characters/wardrobe/WearableAssets.h"
#include "core/systems/StateManager.h"
#include "shell/assets/CustomAssetManager.h"

namespace lumo::core {
class IEBed;
}

namespace lumo::characters {

class CharacterHair;
class CharacterHand;
class CharacterPart;
class CharacterState;
class CharacterWeirdBehaviour;
class FaceTattooHandler;
class IEBodyAccessoryHandler;
struct CharacterExtraDecor;

/// A person: sits, sleeps and bounces where it is dropped, and wears what is dropped on it.
class CharacterBehaviour : public PaletteObject, public core::StateManagerDelegate, public shell::ICustomizable {
  LUMO_COMPONENT(CharacterBehaviour, PaletteObject, look, isPregnant, isEditMode, animator, wearablesData, skinData,
                 headTransform, mouthTransform, eyesTransform, noseTransform, leftLeg, rightLeg, leftHand, rightHand,
                 headwearExtrasParent)

 public:
  static constexpr int LEFT_HAND_ANIM_LAYER = 1;
  static constexpr int RIGHT_HAND_ANIM_LAYER = 2;

  void OnCreate() override;
  void Init() override;
  void OnRegistered() override;
  void IUpdate() override;

  void SetParent(const Ref<IEntity>& holder, const Ref<Node>& slot = nullptr) override;
  void OnSelected() override;
  void OnMoved(Vec2 moveVector) override;
  bool OnHoverEnter(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;
  bool OnHandleInteractor(IEntity& interactor) override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  bool OnHandleInteractee(IObject& interactee) override;
  bool OnObstructInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

  // Posture

  std::vector<std::string> GetStates() const override;
  Ref<CharacterState> CurrentState() const;
  void ChangeStateTo(std::string_view state);
  void StateForBed(core::IEBed& bed);

  /// As if the child had dropped the character on that entity.
  void SimulateInteractionWith(IEntity& interactor);

  void ToggleHands(bool toggleLeft, bool toggleRight) const;
  void ToggleLegs(bool toggleLeft, bool toggleRight) const;
  std::vector<Ref<CharacterHand>> Hands() const;

  // Vanishing. Starting either fade stops the other.

  /// Blinks, then fades out. A vanishing hat and the eyes under it stay.
  void InVisible();
  void Visible();

  /// Fades out, and in again after ten seconds.
  Routine InvisibleToVisible();

  /// Vanishes at once and rises to that opacity by a tenth a frame.
  Routine FadeUpTo(float alpha);

  /// For something that leaves the character: it must not stay faded.
  void Reveal(const IEntity& item) const;

  // Wearing

  /// The slots; null for a character without any.
  virtual WearablesData_Base* Wearables() { return wearablesData ? &*wearablesData : nullptr; }
  virtual bool WearsClothes() const { return true; }

  /// Takes a worn item off and lets it fall.
  void PushOff(IObject& item);

  void HandleHeadwearExtras(const std::vector<CharacterExtraDecor>& decors) const;
  void RemoveHeadwearExtras() const;

  // Records. FromJSON comes before Init, on an inactive copy.

  Json ToJSON() override;
  void FromJSON(const Json& record) override;
  Json GetSceneStateData() override;
  void PlaceInsideScene(const Json& node) override;
  shell::CustomizableData GetCustomizableData() override;
  void SetCustomizableData(const std::string& guid, const Json& node) override;

  // The character creator's changes. Each is reported.

  void ApplyShirt(const ShirtAsset& asset);
  void ApplyPant(const PantAsset& asset);
  void ApplyCape(const CapeAsset& asset);
  void ApplyDrape(const DrapeAsset& asset);
  void ApplyShoes(const FootWearAsset& asset);
  void ApplyHeadWear(const HeadWearAsset& asset);
  void ApplyEyeWear(const EyeWearAsset& asset);
  void ApplyHair(const HairAsset& asset);
  void ApplyBeard(const BeardAsset& asset);
  void ApplyMouth(const MouthAsset& asset);
  void ApplyNose(const NoseAsset& asset);
  void ApplyEyes(const EyeAsset& asset);
  void ApplyEyebrows(const EyebrowsAsset& asset);
  void ApplySkinColor(const SkinColorAsset& asset);
  void SetHairColor(Color color) { skinData.hairHandler.SetHairColor(color); }

  Look look;
  bool isPregnant = false;
  bool isEditMode = false;  // in the creator, where what is replaced vanishes instead of falling off
  std::optional<WearablesData> wearablesData;
  SkinData skinData;
  Ref<Node> headTransform, mouthTransform, eyesTransform, noseTransform;
  Ref<Node> leftLeg, rightLeg, leftHand, rightHand;
  Ref<Node> headwearExtrasParent;  // holds nothing but a hat's decorations
  Ref<Animator> animator;          // by default that of the child "Rig"

  Ref<core::StateManager> stateManager;
  Ref<CharacterWeirdBehaviour> weirdBehaviour;
  Ref<CharacterHair> characterHair;
  Ref<FaceTattooHandler> faceTattooHandler;
  std::vector<Ref<CharacterPart>> parts;
  Ref<core::IEBed> currentBed;

 protected:
  /// Sets the kind and what the character may be dropped on.
  virtual void InitKind();

 private:
  void ApplyLook();
  void ReadLook(const Json& record);
  void WriteLook(Json& record);
  Json PartsRecord();
  void InitParts();
  void RestoreParts();
  void StandAfresh();
  void LeanIntoSwim();

  Routine FadeOut();
  Routine FadeIn();
  void SetOpacity(float alpha, bool spareHatAndEyes = false);
  void SetHeldObjectsTouchable(bool touchable) const;
  Ref<IObject> VanishingHat() const;

  std::vector<Ref<IEBodyAccessoryHandler>> accessoryHandlers;
  Json partsData;  // waits for Init
  bool hasLook = false;
  float opacity = 1;
  RoutineHandle fadeRoutine;
  Quat tiltRotation = kNoRotation;
  Vec2 move{0};  // the latest step
};

}  // namespace lumo::characters
