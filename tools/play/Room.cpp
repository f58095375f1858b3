/*
 * Answers each question from the live node tree at the moment it is asked, and keeps nothing
 * between calls. A name goes through FindAll, which matches, filters and sorts; Find picks one
 * node from that list, and the questions about holders build on Find. Whatever needs an open room
 * goes through Hub, which throws when there is none, while FindHub and FrontAt give null instead.
 * Dump and Inspect both describe an object through LookOf, so the two agree on its fields.
 */
#include "play/Room.h"

#include <charconv>

#include "core/entities/IObject.h"
#include "core/entities/NoInteractionWall.h"
#include "core/systems/IInputSystem.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "objects/library/wrappers/IOWrapper.h"
#include "play/Fields.h"

namespace lumo::play {
namespace {

bool IsEntity(const Ref<Node>& node) { return static_cast<bool>(node->Get<core::IEntity>()); }

/// As drawn: what it and everything above it pass down, and its own tint.
float AlphaOf(const Node& node) {
  // The climb starts at the node itself, so its own modifiers act on the same scope as those above
  // it.
  DrawScope scope;
  for (const Node* above = &node; above; above = above->Parent().Get()) {
    for (const auto& modifier : above->GetAll<DrawModifier>()) modifier->Modify(scope);
  }
  // A renderer on the node wins over one below it. With neither, the tint counts as 1 and only the
  // modifiers decide.
  const Ref<Renderer> own = node.Get<Renderer>() ? node.Get<Renderer>() : node.GetInChildren<Renderer>(Search::All);
  return scope.alpha * (own ? own->color.a : 1);
}

// An object fades out of sight before it is switched off, so an alpha of 0.01 or less counts as
// not drawn even while a renderer is enabled.
bool IsDrawn(const Node& node) {
  const auto renderers = node.GetAllInChildren<Renderer>();
  return node.IsActive() && std::ranges::any_of(renderers, &Renderer::IsActiveAndEnabled) && AlphaOf(node) > 0.01F;
}

// Each entity met on the way up overwrites the last, so the outermost remains: for a cup in a box
// in a fridge, first the box, then the fridge. Nodes that are no entities are passed over.
std::string OutermostHolder(const Node& node) {
  std::string holder;
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
    if (IsEntity(above)) holder = above->Name();
  }
  return holder;
}

Json LookOf(const core::IObject& object) {
  const Node& node = object.GetNode();
  const Ref<Camera> camera = Camera::Main();
  const Ref<Collider> box = node.Get<Collider>();
  // Without a collider the bounds shrink to the bare position, and "inView" then tells only about
  // that point.
  const Rect bounds = box ? box->ShapeBounds() : Rect::Around(Vec2(node.Position()), Vec2(0));
  Json look = Json::Object({{"name", object.Name()},
                            {"guid", object.templateGuid},
                            {"path", node.Path()},
                            {"holder", OutermostHolder(node)},
                            {"position", object.Position()},
                            {"scale", Vec2(node.Scale())},
                            {"rotation", node.Angle()},
                            {"alpha", AlphaOf(node)},
                            {"shown", IsDrawn(node)},
                            {"inView", camera && bounds.Overlaps(camera->View())}});
  // The keys from here on are left out where they do not apply, so a reader must take a missing
  // "hidden" as active.
  if (!node.IsActive()) look.Set("hidden", true);
  if (const Ref<Text> text = node.GetInChildren<Text>(Search::All)) look.Set("text", text->text);
  if (const Ref<Animator> animator = node.GetInChildren<Animator>(Search::All)) {
    if (const std::string_view state = animator->CurrentState(); !state.empty()) look.Set("state", state);
  }
  return look;
}

}  // namespace

Ref<core::InteractiveSystem> Room::FindHub() { return FindOfType<core::InteractiveSystem>(); }

// Callers may use the result without a check, as a missing hub ends in a PlayError here.
core::InteractiveSystem& Room::Hub() {
  if (!FindHub()) throw PlayError("no room is open");
  return *FindHub();
}

std::vector<Ref<Node>> Room::FindAll(std::string_view name, Search search) {
  // The slash in front keeps matches to whole names: "Cup" finds "Table/Cup" but not
  // "Table/TeaCup". The path gets a slash too, so that a full path from the root also matches.
  const std::string ending = fmt::format("/{}", name);
  std::vector<Ref<Node>> found;
  const auto collect = [&](Node& node) {
    const bool isSought = node.IsActive() || search == Search::All;
    if (isSought && name.ends_with(node.Name()) && ("/" + node.Path()).ends_with(ending)) found.emplace_back(node);
  };
  for (const Ref<Node>& root : AllRoots()) root->Walk(collect, search);
  // This comes before any numbering, so pictures that share an entity's name never use up a "#2".
  if (std::ranges::any_of(found, IsEntity)) std::erase_if(found, std::not_fn(IsEntity));
  // Stable, so that nodes with the same x keep the order of the walk, and with it their numbers.
  std::ranges::stable_sort(found, {}, [](const Ref<Node>& node) { return node->Position().x; });
  return found;
}

Node& Room::Find(std::string_view name, Search search) {
  const std::size_t hash = name.find('#');
  std::size_t number = 1;
  // "Cup#2" looks for "Cup" and takes index 1. Without a '#', or with no digits after it, the
  // number stays 1; "#0" and numbers past the last match throw below.
  if (hash != name.npos) std::from_chars(name.data() + hash + 1, name.data() + name.size(), number);
  const std::vector<Ref<Node>> found = FindAll(name.substr(0, hash), search);
  if (number < 1 || number > found.size()) throw PlayError(fmt::format("there is no {} in {}", name, Name()));
  return *found[number - 1];
}

Ref<core::IObject> Room::FrontAt(Vec2 point) {
  const auto hub = FindHub();
  return hub && hub->iInputSystem ? hub->iInputSystem->OverlappingListeners(point).front() : nullptr;
}

std::string Room::HolderOf(std::string_view name) { return OutermostHolder(Find(name)); }

bool Room::IsIn(std::string_view name, std::string_view holder) {
  // The search begins at the parent, so a root lies in nothing.
  return Find(name).Parent() && Find(name).Parent()->IsWithin(Find(holder));
}

Node& Room::Spawn(const std::string& guid, Vec2 position) {
  if (!FindTemplate(guid)) throw PlayError("there is no template " + guid);
  Node& copy = Template<>(guid).Instantiate({.parent = Hub().GetNode(), .position = Vec3(position, 0)});
  // The copy is attached to the hub before it is released, and the release lets it settle as if a
  // finger had just put it down.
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
  for (const Ref<core::IObject>& object : FindAllOfType<core::IObject>(Search::All)) list.Add(LookOf(*object));
  return list;
}

Json Room::Inspect(const Node& node) {
  const Ref<core::IObject> object = node.Get<core::IObject>();
  Json look = object ? LookOf(*object) : Json::Object({{"name", node.Name()}, {"path", node.Path()}});
  // Set here as well, because a node that is no IObject does not pass through LookOf.
  if (!node.IsActive()) look.Set("hidden", true);
  Json components = Json::Array();
  for (const auto& component : node.Components()) {
    components.Add(Json::Object({{"class", WrittenName(component->Type())},
                                 {"enabled", component->IsEnabled()},
                                 {"fields", FieldsOf(*component)}}));
  }
  look.Set("components", components);
  return look;
}

int Room::TimesHeard(std::string_view key) { return Service<Audio>().TimesPlayed(key); }

}  // namespace lumo::play
