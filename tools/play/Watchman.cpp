#include "play/Watchman.h"

#include <fmt/ranges.h>

#include "characters/PaletteObject.h"
#include "characters/parts/CharacterHand.h"
#include "core/systems/IInputSystem.h"
#include "core/systems/IOScrollingObject.h"
#include "core/systems/InteractiveSystem.h"
#include "core/systems/TrashSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "objects/library/scene_links/HiddenContinuous.h"
#include "objects/town_services/shop/IOScrollingShelf.h"
#include "palette/Batch.h"
#include "palette/ISystemTab.h"
#include "play/Room.h"
#include "shell/SceneBuilder.h"
#include "shell/portals/Portal.h"
#include "shell/storage/StorageManager.h"

namespace lumo::play {
namespace {

using characters::PaletteObject;
using core::IObject;

constexpr int kFramesBetweenChecks = 12;
constexpr float kLongestAbsence = 30;  // seconds for which something may be out of play by design
constexpr float kMakingTime = 3;       // seconds from a touch until what it makes has come, such as a printed ticket

bool IsLoading() { return shell::SceneBuilder::Instance() && !shell::SceneBuilder::Instance()->IsAtRest(); }

/// What the camera can bring into view: the view as it is, from one end of its scrolling to the other.
std::optional<Rect> Showable(const core::InteractiveSystem& hub) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !hub.scrollingListner) return std::nullopt;
  const Rect view = camera->View();
  // By value: the pair that std::minmax gives for two temporaries would name them after they are gone.
  const float first = hub.scrollingListner->LeftLimit();
  const float second = hub.scrollingListner->RightLimit();
  const float left = std::min(first, second);
  const float right = std::max(first, second);
  return Rect{Vec2(std::min(left - view.Width() / 2, view.min.x), view.min.y),
              Vec2(std::max(right + view.Width() / 2, view.max.x), view.max.y)};
}

// A room with a hidden area keeps the extent of only the area in view, and the child may go to the other at any time.
// Some places show what lies beyond their extent, as the character creator shows its chamber above its studio.
bool IsWithinReach(const IObject& object, const core::InteractiveSystem& hub) {
  Rect bounds = object.MainCollider().ShapeBounds();
  // What stands on a sliding shelf wall comes into view as the child slides its shelves, from one end to the other.
  for (Ref<Node> above = object.GetNode().Parent(); above; above = above->Parent()) {
    const Ref<services::IOScrollingShelf> wall = above->Get<services::IOScrollingShelf>();
    if (!wall || !wall->transformToMove || !object.GetNode().IsWithin(*wall->transformToMove)) continue;
    const float now = wall->transformToMove->LocalPosition().y;
    bounds.min.y += std::min(wall->lowest, wall->highest) - now;
    bounds.max.y += std::max(wall->lowest, wall->highest) - now;
  }
  if (const std::optional<Rect> showable = Showable(hub); showable && bounds.Overlaps(*showable)) return true;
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

/// Shut away in a cupboard, or put away by its holder (a key turned in a lock, a present in its wrapping), still counts
/// as there; used up, thrown away or on show in a drawer does not.
bool IsInRoom(const IObject& object, const core::InteractiveSystem& hub) {
  const Node& node = object.GetNode();
  if (node.IsDoomed() || node.IsWithin(hub.Trash->GetNode()) || node.IsWithin(hub.Camera->GetNode())) return false;
  if (node.IsActiveSelf()) return true;
  const Ref<Node> above = node.Parent();
  const Ref<IObject> holder = above && above != &hub.GetNode() ? above->GetInParents<IObject>() : nullptr;
  return holder && IsInRoom(*holder, hub);
}

/// The character from the drawer that keeps it, if any: such a character keeps what it holds and wears in its own
/// record, wherever it goes. A shop's mannequin belongs to its room, and so does what it wears.
Ref<PaletteObject> CharacterKeeping(const Node& node) {
  for (Ref<PaletteObject> bearer = node.GetInParents<PaletteObject>(); bearer;) {
    if (bearer->Keeper() == core::SavedBy::Palette) return bearer;
    const Ref<Node> above = bearer->GetNode().Parent();
    bearer = above ? above->GetInParents<PaletteObject>() : nullptr;
  }
  return nullptr;
}

std::string GuidText(const std::string& guid, std::string_view what) {
  return guid.empty() ? fmt::format("{} with no GUID", what) : guid;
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

Watchman::Watchman(Game& game, Counting counting) : game(game), counting(counting) {
  game.observer = this;
  FollowRoom();
}

Watchman::~Watchman() { game.observer = nullptr; }

void Watchman::OnFrame() {
  FollowRoom();
  NoteTouches();
  if (FrameCount() % kFramesBetweenChecks != 0) return;
  NoteWhatIsMade();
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
  touched.clear();
}

// Saving a room takes its characters away, so they are counted up to that moment, and its things just after.
void Watchman::FollowRoom() {
  if (entered && entered->IsUnloaded()) {
    asLeft[lastLeft = entered->sceneId] = TakeInventory(*entered);
    entered = nullptr;
  }
  if (!entered) {
    const Ref<core::InteractiveSystem> hub = Room::FindHub();
    if (!hub || !hub->currentHandler || hub->IsRestoring() || hub->IsUnloaded()) return;
    // What the room was left with is looked for as soon as it is back, before its machines carry on with it behind
    // the loading screen: a dough that was baking is a bread by the time the screen goes.
    if (hub != restored) {
      restored = hub;
      if (asLeft.contains(hub->sceneId)) CompareThingsWithLastVisit(*hub);
    }
    if (IsLoading()) return;
    Enter(hub);
  }
  const bool isCalm = Service<Input>().PointerCount() == 0 && entered->IsPlayMode() && entered->gameplay.Tab;
  company = isCalm ? std::optional(CompanyIn(*entered)) : std::nullopt;
  if (isCalm) travellers = TravellersIn(*entered);
}

void Watchman::Enter(const Ref<core::InteractiveSystem>& hub) {
  entered = hub;
  touched.clear();
  made.clear();
  known.clear();
  if (counting == Counting::AlsoWhatTouchesMake) {
    for (const Ref<IObject>& object : hub->Objects()) known.emplace(object.Get(), object);
  }
  NoteWhatTheRoomBuilds(*hub);
  CheckSavedTabs();
  if (asLeft.contains(hub->sceneId)) CompareCompanyWithLastVisit(*hub);
}

void Watchman::NoteTouches() {
  if (counting != Counting::AlsoWhatTouchesMake || !entered || !entered->iInputSystem) return;
  for (int pointer = 0; pointer < kMaxPointers; ++pointer) {
    const auto& event = entered->iInputSystem->GetPointerEvent(pointer);
    if (!event || event->status == core::TouchStatus::Up || !event->iObject) continue;
    touched.insert_or_assign(event->iObject.Get(), Touch{event->iObject, FrameCount()});
  }
  std::erase_if(touched, [](const auto& entry) {
    return !entry.second.object || FrameCount() - entry.second.frame > Seconds(kMakingTime).frames;
  });
}

// Whatever is new since the last look was made by a touch if it lies in the keeping of something touched just now.
// What the room had when it was entered, stock included, came with the room.
void Watchman::NoteWhatIsMade() {
  if (counting != Counting::AlsoWhatTouchesMake || !entered || entered->IsUnloaded()) return;
  std::unordered_map<const IObject*, Ref<IObject>> now;
  for (const Ref<IObject>& object : entered->Objects()) {
    now.emplace(object.Get(), object);
    const auto before = known.find(object.Get());
    if (before != known.end() && before->second == object) continue;
    for (Ref<Node> above = object->GetNode().Parent(); above; above = above->Parent()) {
      const Ref<IObject> keeper = above->Get<IObject>();
      const auto touch = keeper ? touched.find(keeper.Get()) : touched.end();
      if (touch != touched.end() && touch->second.object == keeper) {
        made.emplace(object.Get(), object);
        break;
      }
    }
  }
  known = std::move(now);
  std::erase_if(made, [](const auto& entry) { return !entry.second; });
}

bool Watchman::IsChilds(const IObject& object) const {
  if (object.belongsToChild) return true;
  const auto found = made.find(&object);
  return found != made.end() && found->second == &object;
}

Watchman::Inventory Watchman::TakeInventory(const core::InteractiveSystem& hub) const {
  Inventory inventory;
  for (const Ref<IObject>& object : hub.GetNode().GetAllInChildren<IObject>(Search::All)) {
    if (object->templateGuid.empty() || !IsInRoom(*object, hub)) continue;
    if (const Ref<PaletteObject> bearer = CharacterKeeping(object->GetNode())) {
      if (bearer != object) inventory.bearers[object->templateGuid].insert(bearer->Name());
      continue;
    }
    ++inventory.all[object->templateGuid];
    if (IsChilds(*object) && object->Keeper() == core::SavedBy::Room) ++inventory.owned[object->templateGuid];
  }
  return inventory;
}

std::string Watchman::Describe(const Company& company) {
  if (company.empty()) return "nobody";
  std::vector<std::string> people;
  for (const auto& [who, held] : company) {
    std::vector<std::string> things;
    for (const std::string& guid : held) things.push_back(GuidText(guid, "a thing"));
    people.push_back(fmt::format("{} holds {}", GuidText(who, "a character"),
                                 things.empty() ? "nothing" : fmt::format("{}", fmt::join(things, " and "))));
  }
  return fmt::format("{}", fmt::join(people, "; "));
}

// A thing with no GUID is never saved by itself: the room's own file builds it, as a part of a station (a pump's gun,
// a counter's pen, a lock's scarab), in its place at each visit. One that lies outside every character when the room
// is entered is such a part, and a hand that holds it on leaving has not lost it when it comes back empty.
void Watchman::NoteWhatTheRoomBuilds(const core::InteractiveSystem& hub) {
  builtByTheRoom.clear();
  for (const Ref<IObject>& object : hub.GetNode().GetAllInChildren<IObject>(Search::All)) {
    if (object->templateGuid.empty() && !object->GetNode().GetInParents<PaletteObject>()) {
      builtByTheRoom.emplace(object.Get(), object);
    }
  }
}

bool Watchman::IsBuiltByTheRoom(const IObject& object) const {
  const auto found = builtByTheRoom.find(&object);
  return found != builtByTheRoom.end() && found->second == &object;
}

Watchman::Company Watchman::CompanyIn(const core::InteractiveSystem& hub) const {
  Company company;
  for (const Ref<PaletteObject>& character : hub.gameplay.paletteObjects) {
    if (!character || !character->GetNode().IsActive()) continue;
    std::multiset<std::string>& hands = company[character->PreferredGuid()];
    // During a dance what a hand holds is put out of sight, and still its own: it is saved and shown again after.
    // Only the character's own hands count: a rider on a pony, or a baby in someone's arms, is counted by itself, and
    // comes back from the room's record on foot, with what it holds, while its bearer comes back alone.
    for (const Ref<characters::CharacterHand>& hand :
         character->GetNode().GetAllInChildren<characters::CharacterHand>(Search::All)) {
      if (hand->GetNode().GetInParents<PaletteObject>() != character) continue;
      const Ref<IObject> held = hand->HeldOrHidden();
      if (held && !IsBuiltByTheRoom(*held)) hands.insert(held->templateGuid);
    }
  }
  return company;
}

void Watchman::CompareThingsWithLastVisit(const core::InteractiveSystem& hub) const {
  const Inventory& before = asLeft.at(hub.sceneId);
  const Inventory after = TakeInventory(hub);
  for (const auto& [guid, count] : before.owned) {
    if (CountOf(after.all, guid) < count) {
      // Taken up by someone while the room came back, it is not lost, but the room has not come back as it was.
      const auto bearers = after.bearers.find(guid);
      const std::string worn = bearers == after.bearers.end() ? ""
                                                              : fmt::format(", though {} now wears or holds one",
                                                                            fmt::join(bearers->second, " and "));
      throw PlayError(fmt::format("lost: {} was left with {} of {}, and has {}{}", hub.sceneId, count, guid,
                                  CountOf(after.all, guid), worn));
    }
  }
  for (const auto& [guid, count] : after.owned) {
    if (CountOf(before.all, guid) > 0 && count > CountOf(before.all, guid)) {
      throw PlayError(fmt::format("doubled: {} was left with {} of {}, and has {}", hub.sceneId,
                                  CountOf(before.all, guid), guid, count));
    }
  }
}

// Whoever a portal has taken in is on the way to another room. Caught by the room's closing, they come out of the next
// portal that opens, which may be this room's own.
std::set<std::string> Watchman::TravellersIn(const core::InteractiveSystem& hub) {
  std::set<std::string> names;
  for (const Ref<shell::Portal>& portal : hub.GetNode().GetAllInChildren<shell::Portal>(Search::All)) {
    for (const Ref<PaletteObject>& character : portal->GetNode().GetAllInChildren<PaletteObject>(Search::All)) {
      names.insert(character->PreferredGuid());
    }
  }
  return names;
}

void Watchman::CompareCompanyWithLastVisit(const core::InteractiveSystem& hub) const {
  // From another room the child may have fetched anybody.
  if (lastLeft != hub.sceneId || !company || !hub.IsPlayMode()) return;
  Company before = *company;
  Company after = CompanyIn(hub);
  for (const std::string& traveller : travellers) {
    before.erase(traveller);
    after.erase(traveller);
  }
  if (before != after) {
    throw PlayError(fmt::format("{} was left with {}, and has {}", hub.sceneId, Describe(before), Describe(after)));
  }
}

void Watchman::Bear(const std::string& trouble, float seconds) {
  troubleNow.insert(trouble);
  const int since = troubleSince.try_emplace(trouble, checks).first->second;
  if ((checks - since) * kFramesBetweenChecks >= Seconds(seconds).frames) throw PlayError(trouble);
}

void Watchman::CheckNothingIsStuck() {
  if (IsLoading()) return Bear("a load never ends", game.LoadAllowance());
  if (!entered) return;
  if (!entered->iInputSystem) Bear("touches stay switched off", kLongestAbsence);
  for (const Ref<IObject>& object : entered->Objects()) {
    if (object->IsSelected() && !Service<Input>().Pointer(object->draggingPointerId)) {
      Bear(object->GetNode().Path() + " is held by no finger", 2);
    }
    if (IsChilds(*object) && !object->IsSelected() && IsInRoom(*object, *entered) &&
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
