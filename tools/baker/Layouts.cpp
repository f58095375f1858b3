/*
 * Runs each room in the engine until its items lie still, and adds what the game would save to the
 * packages. BakeLayouts writes the furnished rooms to a scratch package and mounts it ahead of the
 * baked ones; LayOut then loads a room, lets it settle, checks each item and exports the result.
 * The files are only added to `bake.packages`, so they reach the disk with a later
 * Packages::Write.
 */
#include "baker/Layouts.h"

#include "baker/Bake.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/system/Files.h"
#include "shell/storage/StorageManager.h"

namespace lumo::baker {

namespace {

using core::IObject;

constexpr int kLongestSettling = 3 * kFramesPerSecond;  // frames
constexpr float kFarthestSlide = 1;
constexpr float kFarthestIntoHolder = 3;  // a seat or a basket has its own place for things

struct Item {
  const ObjectText& text;
  Ref<IObject> object;
  Vec2 laidOut;
  std::optional<Vec2> settled = {};  // noted at once, since some go on to move by themselves
};

std::vector<Item> FindItems(const Room& room, const Node& hub) {
  const std::vector<Ref<Node>> nodes = hub.Find("Scene")->Children();
  // The items are taken to be the last children of Scene, in the order of the room's list: with 10
  // children and 3 items, the walk starts at index 7. This has to run before the room starts,
  // while the count and the positions are still those of the scene.
  auto node = nodes.end() - std::ssize(room.scene->items);
  std::vector<Item> items;
  for (const ObjectText& text : room.scene->items) {
    items.push_back({text, (*node)->Get<IObject>(), (*node)->Position()});
    if (items.back().object) items.back().object->belongsToChild = true;  // so it is kept, whatever takes it
    ++node;
  }
  return items;
}

void Settle(Engine& engine, std::vector<Item>& items) {
  for (int frame = 0; frame < kLongestSettling; ++frame) {
    engine.Step();
    bool allAtRest = true;
    for (Item& item : items) {
      // An item without an object does not hold up the others; Check reports it afterwards.
      if (!item.object || item.settled) continue;
      if (!item.object->moveRoutine) item.settled = item.object->Position();
      allAtRest &= item.settled.has_value();
    }
    // If the frames run out first, the items still moving keep an empty `settled`, which Check
    // reports.
    if (allAtRest) return;
  }
}

void Check(const Item& item) {
  const auto mistake = [&](std::string_view what) {
    return Mistake(item.text.place, fmt::format("the item {} {}", item.text.Name(), what));
  };
  // This comes first, as the tests below use the object.
  if (!item.object || core::IEntity::SaveChild(item.object).IsNull()) {
    throw mistake("is not saved: expected an object that a room keeps, and that stays in it");
  }
  if (!item.settled) throw mistake("never comes to rest");
  const Ref<core::IEntity> holder = item.object->parent;
  // Resting on the ground surface counts as lying on the floor, so the tighter limit applies.
  const bool isHeld = holder && holder->id != core::ID::GROUNDSURFACE;
  const Vec2 moved = *item.settled - item.laidOut;
  // A move of [0.6, 0.9] is about 1.08 long: too far on the floor, but fine in a holder.
  if (glm::length(moved) > (isHeld ? kFarthestIntoHolder : kFarthestSlide)) {
    throw mistake(fmt::format("moved by [{:.2f}, {:.2f}], to rest on {}", moved.x, moved.y,
                              holder ? holder->GetNode().Path() : "the floor"));
  }
}

std::string LayOut(const Room& room, const Environment& environment, Mistakes& mistakes) {
  Engine engine(environment);
  const Ref<core::InteractiveSystem> hub = LoadScene(room.scene->guid)->Roots().front()->Get<core::InteractiveSystem>();
  if (!hub) throw Mistake(room.scene->key.Where(), "expected a scene with items to be like Room");
  const float cameraX = hub->cameraPosition.x;
  std::vector<Item> items = FindItems(room, hub->GetNode());

  hub->Start(hub->OnSceneLoaded(Json::Object({{"export", true}, {"playMode", true}})));
  Settle(engine, items);

  // A misplaced item is noted without stopping the export, so one run reports all of them.
  for (const Item& item : items) mistakes.Attempt([&] { Check(item); });
  // As authored: how far the camera can go depends on the child's screen.
  std::string file = hub->ExportJSON().Set("cameraPosition", cameraX).Dump();
  // Taken after the export, so that errors logged while saving count too. They name no item, so
  // they are reported at the scene's key.
  for (std::string& error : TakeErrors()) mistakes.Add({room.scene->key.Where(), std::move(error)});
  return file;
}

}  // namespace

void BakeLayouts(Bake& bake) {
  // Mounted first, the furnished rooms hide the bare ones.
  const TemporaryDir scratch;
  std::map<std::string, std::string> furnished;
  for (const Room& room : bake.rooms) furnished[ScenePath(room.scene->guid)] = room.furnished;
  WriteFile(scratch.Path() + "/furnished.pack", Package::Encode(furnished), Durability::Scratch);

  // The launch time is fixed, so the moment of the bake is not an input to the layouts.
  const Environment environment{.assetDirs = {scratch.Path(), bake.options.output, bake.options.testOutput},
                                .dataDir = scratch.Path() + "/data",
                                .launchTime = DateTime::Of(2025, 6, 16, 10, 10)};
  for (const Room& room : bake.rooms) {
    const std::string package(room.scene->Package() == kTestsPackage ? kTestsPackage : kLayoutsPackage);
    const std::string entry = shell::StorageManager::ShippedPath(room.scene->guid + ".json");
    // If LayOut throws, no entry is added for the room, and the next one is still played.
    bake.mistakes.Attempt([&] { bake.packages.Add(package, entry, LayOut(room, environment, bake.mistakes)); });
  }
}

}  // namespace lumo::baker
