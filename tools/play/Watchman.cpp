#include "play/Watchman.h"

#include <fmt/ranges.h>

#include "characters/PaletteObject.h"
#include "characters/parts/CharacterHand.h"
#include "core/systems/IInputSystem.h"
#include "core/systems/InteractiveSystem.h"
#include "core/systems/TrashSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "objects/library/scene_links/HiddenContinuous.h"
#include "palette/Batch.h"
#include "palette/ISystemTab.h"
#include "play/Room.h"
#include "shell/SceneBuilder.h"
#include "shell/storage/StorageManager.h"

namespace lumo::play {
namespace {

using characters::PaletteObject;
using core::IObject;

constexpr int kFramesBetweenChecks = 12;
constexpr float kLongestLoad = 60;     // seconds, an advertisement included
constexpr float kLongestAbsence = 30;  // seconds for which something may be out of play by design

bool IsLoading() { return shell::SceneBuilder::Instance() && !shell::SceneBuilder::Instance()->IsAtRest(); }

// A room with a hidden area keeps the extent of only the area in view, and the child may go to the other at any time.
bool IsWithinReach(const IObject& object, const core::InteractiveSystem& hub) {
  const Rect bounds = object.MainCollider().ShapeBounds();
  if (const auto* areas = dynamic_cast<const library::HiddenContinuous*>(&hub)) {
    return std::ranges::any_of(areas->Areas(), [&](const Rect& area) { return bounds.Overlaps(area); });
  }
  return bounds.Overlaps(hub.Extent());
}

// What a character holds or wears comes along when the child moves them, so it is in reach while they are, even where
// it sticks out beyond the room's edge.
bool IsWithinReachOrBorne(const IObject& object, const core::InteractiveSystem& hub) {
  if (IsWithinReach(object, hub)) return true;
  for (Ref<Node> above = object.GetNode().Parent(); above; above = above->Parent()) {
    const Ref<PaletteObject> bearer = above->Get<PaletteObject>();
    if (bearer && IsWithinReach(*bearer, hub)) return true;
  }
  return false;
}

// A character that performs puts what it holds away until it stops, and that is still in the room.
bool IsPutAwayInAHand(const PaletteObject& character) {
  const Ref<characters::CharacterHand> hand = character.parent.As<characters::CharacterHand>();
  return hand && hand->HeldOrHidden() == &character && hand->GetNode().IsActive();
}

/// Shut away in a cupboard still counts as there; used up, thrown away or on show in a drawer does not.
bool IsInRoom(const IObject& object, const core::InteractiveSystem& hub) {
  const Node& node = object.GetNode();
  return node.IsActiveSelf() && !node.IsDoomed() && !node.IsWithin(hub.Trash->GetNode()) &&
         !node.IsWithin(hub.Camera->GetNode());
}

void CheckTransforms() {
  for (const Ref<Node>& root : AllRoots()) {
    root->Walk([](Node& node) {
      const Vec3 sum = node.LocalPosition() + node.LocalScale() + node.LocalRotation().w;
      if (!std::isfinite(sum.x + sum.y + sum.z)) throw PlayError(node.Path() + " has a transform that is not finite");
    });
  }
}

void CheckSavedTabs() {
  const std::string text = shell::StorageManager::ReadNow(palette::ISystemTab::SYSTEM_TABS_FILE, "{}");
  const Json tabs = Json::Parse(text).value_or(Json());
  std::map<std::string, std::string> roomOf;
  for (const auto& [room, tab] : tabs.Members()) {
    for (const auto& [guid, record] : tab["characters"].Members()) {
      if (!roomOf.emplace(guid, room).second) {
        throw PlayError(fmt::format("{} is saved both in {} and in {}", guid, roomOf[guid], room));
      }
    }
  }
}

int CountOf(const std::map<std::string, int>& counts, const std::string& guid) {
  const auto found = counts.find(guid);
  return found == counts.end() ? 0 : found->second;
}

}  // namespace

Watchman::Watchman(Game& game) : game(game) {
  game.observer = this;
  FollowRoom();
}

Watchman::~Watchman() { game.observer = nullptr; }

void Watchman::OnFrame() {
  FollowRoom();
  if (FrameCount() % kFramesBetweenChecks != 0) return;
  if (const auto errors = game.TakeErrors(); !errors.empty()) throw PlayError(errors.front());
  CheckTransforms();
  ++checks;
  troubleNow.clear();
  CheckNothingIsStuck();
  CheckCharacters();
  std::erase_if(troubleSince, [this](const auto& entry) { return !troubleNow.contains(entry.first); });
}

void Watchman::AfterClose() {
  FollowRoom();
  entered = nullptr;
  troubleSince.clear();
}

// Saving a room takes its characters away, so they are counted up to that moment, and its things just after.
void Watchman::FollowRoom() {
  if (entered && entered->IsUnloaded()) {
    asLeft[lastLeft = entered->sceneId] = TakeInventory(*entered);
    entered = nullptr;
  }
  if (!entered) {
    const Ref<core::InteractiveSystem> hub = Room::FindHub();
    if (IsLoading() || !hub || !hub->currentHandler || hub->IsRestoring() || hub->IsUnloaded()) return;
    entered = hub;
    CheckSavedTabs();
    if (asLeft.contains(hub->sceneId)) CompareWithLastVisit(*hub);
  }
  const bool isCalm = Service<Input>().PointerCount() == 0 && entered->IsPlayMode() && entered->gameplay.Tab;
  company = isCalm ? std::optional(CompanyIn(*entered)) : std::nullopt;
}

Watchman::Inventory Watchman::TakeInventory(const core::InteractiveSystem& hub) {
  Inventory inventory;
  for (const Ref<IObject>& object : hub.GetNode().GetAllInChildren<IObject>(Search::All)) {
    if (object->templateGuid.empty() || !IsInRoom(*object, hub)) continue;
    if (object->GetNode().GetInParents<PaletteObject>()) continue;
    ++inventory.all[object->templateGuid];
    if (object->belongsToChild && object->Keeper() == core::SavedBy::Room) ++inventory.owned[object->templateGuid];
  }
  return inventory;
}

Watchman::Company Watchman::CompanyIn(const core::InteractiveSystem& hub) {
  Company company;
  for (const Ref<PaletteObject>& character : hub.gameplay.paletteObjects) {
    if (!character || !character->GetNode().IsActive()) continue;
    std::multiset<std::string>& hands = company[character->PreferredGuid()];
    // During a dance what a hand holds is put out of sight, and still its own: it is saved and shown again after.
    for (const Ref<characters::CharacterHand>& hand :
         character->GetNode().GetAllInChildren<characters::CharacterHand>(Search::All)) {
      if (const Ref<IObject> held = hand->HeldOrHidden()) hands.insert(held->templateGuid);
    }
  }
  return company;
}

void Watchman::CompareWithLastVisit(const core::InteractiveSystem& hub) const {
  const Inventory& before = asLeft.at(hub.sceneId);
  const Inventory after = TakeInventory(hub);
  for (const auto& [guid, count] : before.owned) {
    if (CountOf(after.all, guid) < count) {
      throw PlayError(fmt::format("lost: {} was left with {} of {}, and has {}", hub.sceneId, count, guid,
                                  CountOf(after.all, guid)));
    }
  }
  for (const auto& [guid, count] : after.owned) {
    if (CountOf(before.all, guid) > 0 && count > CountOf(before.all, guid)) {
      throw PlayError(fmt::format("doubled: {} was left with {} of {}, and has {}", hub.sceneId,
                                  CountOf(before.all, guid), guid, count));
    }
  }
  // From another room the child may have fetched anybody.
  if (lastLeft == hub.sceneId && company && hub.IsPlayMode() && *company != CompanyIn(hub)) {
    throw PlayError(fmt::format("{} was left with {}, and has {}", hub.sceneId, *company, CompanyIn(hub)));
  }
}

void Watchman::Bear(const std::string& trouble, float seconds) {
  troubleNow.insert(trouble);
  const int since = troubleSince.try_emplace(trouble, checks).first->second;
  if ((checks - since) * kFramesBetweenChecks >= Seconds(seconds).frames) throw PlayError(trouble);
}

void Watchman::CheckNothingIsStuck() {
  if (IsLoading()) return Bear("a load never ends", kLongestLoad);
  if (!entered) return;
  if (!entered->iInputSystem) Bear("touches stay switched off", kLongestAbsence);
  for (const Ref<IObject>& object : entered->Objects()) {
    if (object->IsSelected() && !Service<Input>().Pointer(object->draggingPointerId)) {
      Bear(object->GetNode().Path() + " is held by no finger", 2);
    }
    if (object->belongsToChild && !object->IsSelected() && IsInRoom(*object, *entered) &&
        !IsWithinReachOrBorne(*object, *entered)) {
      Bear(fmt::format("{} is out of reach at {}", object->GetNode().Path(), Json(object->Position()).Dump()),
           kLongestAbsence);
    }
  }
}

void Watchman::CheckCharacters() {
  if (!entered || IsLoading()) return;
  std::set<std::string> alive;
  for (const Ref<PaletteObject>& character : FindAllOfType<PaletteObject>(Search::All)) {
    const std::string& guid = character->PreferredGuid();
    if (guid.empty() || character.As<palette::PalettePlaceHolder>() || character->GetNode().IsDoomed()) continue;
    if (character->Keeper() != core::SavedBy::Palette) continue;  // a shop's mannequin belongs to its room
    if (!alive.insert(guid).second) Bear("there are two of " + guid, 1);
    const bool isListed = std::ranges::count(entered->gameplay.paletteObjects, character) > 0;
    const bool isInDrawer = character->GetNode().IsWithin(entered->Camera->GetNode());
    const bool isAbout = (character->GetNode().IsActive() || IsPutAwayInAHand(*character)) && !isInDrawer;
    if (!entered->IsPlayMode() || !entered->gameplay.Tab) continue;
    if (isListed && isInDrawer) Bear(guid + " is both in the drawer and in the room's record", 2);
    if (isListed && !isAbout) Bear(guid + " is in the room's record but nowhere to be seen", kLongestAbsence);
    if (isAbout && !isListed) Bear(guid + " is in the room but not in its record", kLongestAbsence);
  }
}

}  // namespace lumo::play
