#include "play/Room.h"

#include <charconv>

#include "core/entities/IObject.h"
#include "core/entities/NoInteractionWall.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "objects/library/wrappers/IOWrapper.h"

namespace lumo::play {
namespace {

bool IsEntity(const Ref<Node>& node) { return static_cast<bool>(node->Get<core::IEntity>()); }

std::string OutermostHolder(const Node& node) {
  std::string holder;
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
    if (IsEntity(above)) holder = above->Name();
  }
  return holder;
}

}  // namespace

Ref<core::InteractiveSystem> Room::FindHub() { return FindOfType<core::InteractiveSystem>(); }

core::InteractiveSystem& Room::Hub() {
  if (!FindHub()) throw PlayError("no room is open");
  return *FindHub();
}

std::vector<Ref<Node>> Room::FindAll(std::string_view name) {
  const std::string ending = fmt::format("/{}", name);
  std::vector<Ref<Node>> found;
  const auto collect = [&](Node& node) {
    if (node.IsActive() && name.ends_with(node.Name()) && ("/" + node.Path()).ends_with(ending))
      found.emplace_back(node);
  };
  for (const Ref<Node>& root : AllRoots()) root->Walk(collect, Search::Active);
  if (std::ranges::any_of(found, IsEntity)) std::erase_if(found, std::not_fn(IsEntity));
  std::ranges::stable_sort(found, {}, [](const Ref<Node>& node) { return node->Position().x; });
  return found;
}

Node& Room::Find(std::string_view name) {
  const std::size_t hash = name.find('#');
  std::size_t number = 1;
  if (hash != name.npos) std::from_chars(name.data() + hash + 1, name.data() + name.size(), number);
  const std::vector<Ref<Node>> found = FindAll(name.substr(0, hash));
  if (number < 1 || number > found.size()) throw PlayError(fmt::format("there is no {} in {}", name, Name()));
  return *found[number - 1];
}

std::string Room::HolderOf(std::string_view name) { return OutermostHolder(Find(name)); }

bool Room::IsIn(std::string_view name, std::string_view holder) {
  return Find(name).Parent() && Find(name).Parent()->IsWithin(Find(holder));
}

Node& Room::Spawn(const std::string& guid, Vec2 position) {
  if (!FindTemplate(guid)) throw PlayError("there is no template " + guid);
  Node& copy = Template<>(guid).Instantiate({.parent = Hub().GetNode(), .position = Vec3(position, 0)});
  Hub().Attach(copy);
  if (const auto object = copy.Get<core::IObject>()) object->OnReleased();
  return copy;
}

std::vector<Ref<core::IObject>> Room::Touchables() {
  std::vector<Ref<core::IObject>> objects = Hub().Objects();
  std::erase_if(objects, [](const Ref<core::IObject>& object) {
    const bool isScenery =
        object.As<core::NoInteractionWall>() || (object.As<library::IOWrapper>() && Hub().IsPlayMode());
    return !object || isScenery || !object->TouchCollider().IsActiveAndEnabled() ||
           object->GetNode().IsWithin(Hub().Camera->GetNode());
  });
  return objects;
}

Json Room::Dump() {
  Json list = Json::Array();
  for (const Ref<core::IObject>& object : FindAllOfType<core::IObject>()) {
    list.Add(Json::Object({{"name", object->Name()},
                           {"guid", object->templateGuid},
                           {"path", object->GetNode().Path()},
                           {"holder", OutermostHolder(object->GetNode())},
                           {"position", object->Position()}}));
  }
  return list;
}

int Room::TimesHeard(std::string_view key) { return Service<Audio>().TimesPlayed(key); }

}  // namespace lumo::play
