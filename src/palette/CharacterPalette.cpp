/*
 * Runs the drawer of one room from arrival to departure. OnSceneLoaded fills the database, hangs
 * the drawer under the camera and shows a first tab; OnSceneUnload saves those in the room and
 * lets go of it. In between, the tab buttons end in ShowTab, which hands a list of GUIDs to the
 * content strip, and touches are passed to that strip as well. CurrentGameSystem->paletteObjects
 * lists who is in the room and currentTab who is in the row, and the two Transfer methods change
 * these together with the room's saved tab.
 */
#include "palette/CharacterPalette.h"

#include "characters/CharacterBehaviour.h"
#include "characters/selector/AnimationSelector.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Easing.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Define.h"
#include "engine/ui/Canvas.h"
#include "palette/BatchPaletteContent.h"
#include "palette/ISystemTab.h"
#include "palette/charactercreator/CharacterCreatorInteractiveSystem.h"
#include "shell/SceneBuilder.h"

namespace lumo::palette {
namespace {

using characters::AnimationSelector;
using characters::PaletteObject;

constexpr float kDistanceFromCamera = 10;
constexpr float kTouchDepth = -2;  // in front of the row, and of whatever its characters hold
constexpr float kSlideRate = 8;    // a second
constexpr float kOpenButtonShift = -1.9F;
constexpr float kTabsTuckedAway = -2.2F;  // behind the tray
constexpr float kOutOfSight = 0.001F;     // of the way out, below which the strip lies wholly under the screen

void SetBuildersDrawer(const Ref<CharacterPalette>& drawer) {
  if (const Ref<shell::SceneBuilder> builder = shell::SceneBuilder::Instance()) builder->characterPalette = drawer;
}

}  // namespace

// The old picture goes first, so the button holds one at a time. Without an icon `animation`
// becomes null, which keeps the next call from destroying the old node again.
void CategoryButton::SetAnimation(const Template<>& icon) {
  if (animation) animation->Destroy();
  animation = icon ? &icon.Instantiate({.parent = transform}) : nullptr;
}

LUMO_DEFINE(CharacterPalette);

Ref<CharacterPalette> CharacterPalette::Of(const Ref<core::InteractiveSystem>& hub) {
  return hub ? hub->gameplay.palette.As<CharacterPalette>() : nullptr;
}

Routine CharacterPalette::OnSceneLoaded(Ref<core::InteractiveSystem> hub, Json configData) {
  SetBuildersDrawer(this);
  content->Init(*this);
  TouchCollider().GetNode().SetLocalPosition({0, 0, kTouchDepth});
  database.Load(data, customCharacterAnim, emptyCustomCharacter);
  // Has to come before the first tab is built, because GetTab reads the locals chosen here.
  database.SetRoom(hub->sceneId);
  GetNode().SetParent(hub->Camera->GetNode());
  // This is the height that UpdatePositions computes for a paletteVisiblity of 0, so the first
  // frame continues from here without a jump.
  SetLocalPosition({0, paletteHidePosition, kDistanceFromCamera});
  SetISystem(hub);
  CurrentGameSystem = hub->gameplay;
  if (animationSelector) animationSelector->Init(GetNode());

  if (configData["CharacterCreator"].AsBool()) {
    CharacterCreator = hub.As<CharacterCreatorInteractiveSystem>();
    // The creator's room gets no tab. The code that records places passes over a null one.
    hub->gameplay.SetCharacterPalette(nullptr, *this);
    ToggleFavourites();
    tabBar->SetActive(false);
  } else {
    // Asked for only after database.Load, which replaces all tabs; one fetched earlier would no
    // longer be among those that are saved.
    hub->gameplay.SetCharacterPalette(ISystemTab::GetSystemTab(*hub), *this);
    database.SetWorld(shell::SceneConfigHelper::GetWorldName(configData));
    // The values of ADULT and KID, 0 and 1, are the numbers that GetTab expects.
    ToggleCharacters(static_cast<int>(CharacterType::ADULT));
  }
  // Until here UpdatePositions and IUpdate do nothing, so they don't touch a drawer that is half
  // set up.
  IsLoading = false;
  co_return;
}

void CharacterPalette::OnSceneUnload() {
  // CurrentGameSystem also tells whether a room is loaded. It is cleared below, so a second unload
  // ends here.
  if (!CurrentGameSystem) return;
  if (IsShowing == State::Visible) IsShowing = State::Hidden;
  // The list is taken out of the room first, so the loops below walk one that nothing else can
  // change.
  std::vector<Ref<PaletteObject>> standing = std::exchange(CurrentGameSystem->paletteObjects, {});
  std::erase(standing, nullptr);
  for (const Ref<PaletteObject>& character : standing) {
    database.SaveCharacterState(*character);
    if (!CurrentGameSystem->Tab) continue;
    // A traveller still stepping out of a portal is listed in transit too: it stays here.
    ISystemTab::AddObjectTo(*character, CurrentGameSystem->Tab);
    // Has to follow AddObjectTo, which sets an empty record. The other way round, the place noted
    // here would be wiped.
    CurrentGameSystem->Tab->SaveObjectData(*character);
  }
  content->SetObjects({});
  database.SaveAll();

  // Comes after the saving, which reads state and place from the live objects. PutInBuffer takes
  // them from their parents and unloads them.
  for (const Ref<PaletteObject>& character : standing) CharacterDatabase::PutInBuffer(*character, true);
  CurrentGameSystem = nullptr;
  GetNode().SetActive(false);
  SetISystem(nullptr);
  SetBuildersDrawer(nullptr);
}

void CharacterPalette::UpdatePositions() {
  if (IsLoading || !iSystem) return;
  // Covers a fixed share of the remaining way each frame, so the slide starts fast and settles
  // slowly. With frames of 0.02 seconds the share is 0.16, and towards a target of 1 the value
  // goes 0, 0.16, 0.2944.
  paletteVisiblity = Lerp(paletteVisiblity, static_cast<float>(IsShowing), kSlideRate * kFrameTime);
  SetLocalPosition(WithY(LocalPosition(), LerpUnclamped(paletteHidePosition, paletteShowPosition, paletteVisiblity)));
  camOffsetY = Lerp(cameraHidePosition, cameraShowPosition, paletteVisiblity);

  Get<Canvas>()->size = iSystem->cameraSize;
  tabBar->SetLocalPosition(WithY(tabBar->LocalPosition(), Lerp(kTabsTuckedAway, 0.0F, paletteVisiblity)));
  // The quadratic easing holds the button back at first: at a visibility of 0.5 it has moved by a
  // quarter of the way, -0.475.
  const float shift = Eased(Ease::inQuad, 0.0F, kOpenButtonShift, paletteVisiblity);
  onOffButton->SetLocalPosition(WithX(onOffButton->LocalPosition(), shift));
  // The marks follow the state and change at once, while everything above follows the slide.
  openMark->SetActive(IsShowing != State::Visible);
  closeMark->SetActive(IsShowing == State::Visible);
  // Tucked away, the strip and its people are not even looked at for drawing, which in a room at rest is most of the
  // work of each frame; they still breathe and blink, and are found and kept as ever.
  const bool isOutOfSight = IsShowing != State::Visible && paletteVisiblity < kOutOfSight;
  // The strip is drawn again in the very frame in which the state turns Visible, even though the
  // slide has barely begun.
  content->GetNode().GetOrAdd<CanvasGroup>().alpha = isOutOfSight ? 0 : 1;
}

void CharacterPalette::IUpdate() {
  if (!IsLoading) content->UpdatePositions(true);
}

Ref<core::IObject> CharacterPalette::OnPointerDown(Vec2 worldPoint, int pointerId) {
  content->OnPointerDown(worldPoint, pointerId);
  // Also a finger that the strip has no use for: it must not reach what lies behind the drawer.
  return this;
}

Ref<core::IObject> CharacterPalette::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  return content->OnPointerDrag(worldPoint, pointerId);
}

Ref<core::IObject> CharacterPalette::OnPointerUp(Vec2 worldPoint, int pointerId) {
  return content->OnPointerUp(worldPoint, pointerId);
}

bool CharacterPalette::OnTap(Vec2 worldPoint, int pointerId) { return content->OnTap(worldPoint, pointerId); }

void CharacterPalette::OnBackgroundTap() {
  AnimationSelector::HideUI();
  Drawer::OnBackgroundTap();
}

bool CharacterPalette::OnBackButton() {
  if (!AnimationSelector::IsVisible()) return false;
  AnimationSelector::HideUI();
  return true;
}

bool CharacterPalette::OnHandleInteractee(IObject& interactee) {
  // The state is tested first, so that a drawer that is not open never offers the character to the
  // strip, which might take it.
  if (IsShowing != State::Visible || !content->OnCharacterDropped(interactee.As<PaletteObject>())) return false;
  PlaySound(dropSound);
  return true;
}

void CharacterPalette::ToggleWorld() {
  database.ToggleWorld();
  ToggleCharacters(CharacterDatabase::kSameType);
}

void CharacterPalette::ToggleCharacters(int types) {
  // Kept in a variable because GetTab may change currentType, which the next line reads. As two
  // arguments of one call, their order would not be fixed.
  PaletteTab tab = database.GetTab(types);
  ShowTab(std::move(tab), database.currentType == CharacterType::ADULT ? adultLight : kidLight);
}

void CharacterPalette::ToggleFavourites() {
  // Moves the current island too, which gives the world button its picture. This island is the
  // last entry, so the next ToggleWorld wraps round to the start of the list. The age group stays
  // as it was.
  database.SetWorld(shell::IslandNames::CharacterCreator);
  ShowTab(database.GetCustomCharactersTab(), favouritesLight);
}

// The picture is read from the database's current island, so callers have to choose the island
// before they call this.
void CharacterPalette::ShowTab(PaletteTab tab, const Ref<Node>& light) {
  for (const Ref<Node>& each : {adultLight, kidLight, favouritesLight}) each->SetActive(each == light);
  worldBtn.SetAnimation(database.GetCurrentWorldIconAnimation());
  SetCurrentTab(std::move(tab));
}

void CharacterPalette::SetCurrentTab(PaletteTab tab) {
  currentTab = std::move(tab);
  content->SetObjects(currentTab);
}

// Compares identity: another object with the same GUID does not count. The overload below goes by
// GUID and has to skip empty entries, since it looks into each object.
bool CharacterPalette::IsObjectInCurrentScene(const PaletteObject& object) const {
  return CurrentGameSystem &&
         std::ranges::any_of(CurrentGameSystem->paletteObjects, [&](const auto& each) { return each == &object; });
}

bool CharacterPalette::IsObjectInCurrentScene(const std::string& guid) const {
  const auto hasGuid = [&](const Ref<PaletteObject>& object) { return object && object->PreferredGuid() == guid; };
  return CurrentGameSystem && std::ranges::any_of(CurrentGameSystem->paletteObjects, hasGuid);
}

// May be called again for someone already in the room. The object is not listed twice, but its
// record in the tab starts empty again until SaveObjectData fills it.
void CharacterPalette::TransferObjectToCurrentScene(PaletteObject& object) {
  if (!CurrentGameSystem) return;
  currentTab.Remove(object.PreferredGuid());
  if (!IsObjectInCurrentScene(object)) CurrentGameSystem->paletteObjects.emplace_back(object);
  ISystemTab::AddObjectTo(object, CurrentGameSystem->Tab);
}

// Takes the object off the lists only; it is neither moved nor destroyed here.
void CharacterPalette::TransferObjectFromCurrentScene(PaletteObject& object) {
  if (!CurrentGameSystem) return;
  currentTab.Add(object.PreferredGuid());
  std::erase(CurrentGameSystem->paletteObjects, &object);
  ISystemTab::RemoveObjectFrom(object, CurrentGameSystem->Tab);
}

// The character has to be a PaletteObject, here and in SaveCharacterState.
void CharacterPalette::Adopt(IObject& character) { TransferObjectToCurrentScene(*character.As<PaletteObject>()); }

void CharacterPalette::SaveCharacterState(IObject& character) {
  database.SaveCharacterState(*character.As<PaletteObject>());
}

void CharacterPalette::ChangeCharacterScaling(float scale) { content->scaleFactor = {scale, scale, 1}; }

bool CharacterPalette::IsCharacterCreatorMode() const { return CharacterCreator && CharacterCreator->IsCreatorMode; }

LUMO_DEFINE(PalleteModifier);

// Tries again each frame until the room has a drawer, then hands over the scale once and switches
// itself off. A later change of CharScale is not passed on while it is off. A null hub gives a
// null drawer, so the hub is not used below unless it exists.
void PalleteModifier::OnUpdate() {
  const Ref<core::InteractiveSystem> hub = GetNode().GetInParents<core::InteractiveSystem>();
  const Ref<CharacterPalette> drawer = CharacterPalette::Of(hub);
  if (!drawer) return;
  drawer->ChangeCharacterScaling(hub->CharScale);
  SetEnabled(false);
}

}  // namespace lumo::palette
