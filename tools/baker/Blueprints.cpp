/*
 * Bakes each scene and template into a blueprint, a flat list of nodes that name their parents by
 * index. The objects are first placed as a tree, then numbered, and only then baked, because nodes
 * and animations refer to others by number. A scene with items is baked twice: without them for
 * its package, then furnished for the list of rooms. Definitions are baked in parallel, and each
 * has a baker of its own.
 */
#include "baker/Blueprints.h"

#include <fmt/format.h>

#include <algorithm>

#include "baker/Animations.h"
#include "baker/Bake.h"
#include "baker/Parallel.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"

namespace lumo::baker {
namespace {

constexpr std::string_view kItemHolder = "Scene";

Json ToJson(Point point) { return NumbersJson(std::array{point.x, point.y}); }
Json ToJson(glm::dvec3 v) { return NumbersJson(std::array{v.x, v.y, v.z}); }

void AddShape(const ColliderShape& shape, Json& fields) {
  fields.Set("offset", ToJson(shape.offset));
  // A shape with a size leaves 'shape' unwritten, while circles and polygons write theirs as a
  // number. The points are used only when there is neither size nor radius.
  if (shape.size) {
    fields.Set("size", ToJson(*shape.size));
  } else if (shape.radius) {
    fields.Set("shape", static_cast<int>(Shape::Circle)).Set("radius", *shape.radius);
  } else {
    Json points = Json::Array();
    for (Point point : shape.points) points.Add(ToJson(point));
    fields.Set("shape", static_cast<int>(Shape::Polygon)).Set("points", points);
  }
}

/// Bakes one template or scene.
class BlueprintBaker {
 public:
  BlueprintBaker(Bake& bake, const Definition& definition)
      : bake(bake), definition(definition), placer(definition, bake.pictures, bake.palette, bake.mistakes) {
    // The definition's own root goes in first, as Furnish takes the front of the list for it. Each
    // object is in the list before it is placed, so its address is already final.
    placer.Place(roots.emplace_back(Placed{definition.root}));
    for (const ObjectText& root : definition.beside) placer.Place(roots.emplace_back(Placed{root}));
  }

  /// Puts the scene's items, whose places are given in the world, under their holder.
  void Furnish() {
    std::list<Placed>& parts = roots.front().children;
    const auto holder = std::ranges::find_if(parts, [](const Placed& part) { return part.text.key == kItemHolder; });
    if (holder == parts.end()) {
      throw Mistake(definition.key.Where(), fmt::format("expected a child '{}' to hold the items", kItemHolder));
    }
    for (const ObjectText& text : definition.items) {
      Placed& item = holder->children.emplace_back(Placed{text, &*holder});
      placer.Place(item);
      // Nodes hold positions relative to their parent, so the places of root and holder are taken
      // off. With the root at (1, 0) and the holder at (2, 0), an item at (10, 5) gets (7, 5). Its
      // z stays, and so does the position of an item with neither 'on' nor 'at'.
      if (text["on"] || text["at"]) item.position -= glm::dvec3(Point(holder->position + roots.front().position), 0);
    }
  }

  std::string Text() {
    std::vector<const Placed*> inOrder;
    // Numbers afresh on each call, since items added by Furnish shift the nodes after them. All
    // objects need their index before the first is baked: an animation may target a later one.
    Number(roots, inOrder);
    Json nodes = Json::Array();
    for (const Placed* object : inOrder) nodes.Add(BakeNode(*object));
    return Json::Object({{"nodes", nodes}}).Dump();
  }

 private:
  static void Number(std::list<Placed>& objects, std::vector<const Placed*>& inOrder) {
    for (Placed& object : objects) {
      // Parents come before their children and a whole branch before the next: a root with A, A's
      // child B, and C gives 0, 1, 2, 3.
      object.index = static_cast<int>(inOrder.size());
      inOrder.push_back(&object);
      Number(object.children, inOrder);
    }
  }

  Json BakeNode(const Placed& object) const {
    const ObjectText& text = object.text;
    Json node = Json::Object({{"name", text.Name()}, {"parent", object.parent ? object.parent->index : -1}});
    if (object.position != glm::dvec3(0)) node.Set("position", ToJson(object.position));
    if (object.rotation != glm::dvec3(0)) node.Set("rotation", ToJson(object.rotation));
    if (object.scale != glm::dvec3(1)) node.Set("scale", ToJson(object.scale));
    bake.mistakes.Attempt([&] {
      if (!text["active"].BoolOr(true)) node.Set("active", false);
      if (text["tag"]) node.Set("tag", text["tag"].Text());
      if (text["layer"]) node.Set("layer", text["layer"].Text());
      for (const ShortKey& key : kRendererKeys) {
        if (!text[key.key] || ComponentFor(key, object.components)) continue;
        throw Mistake(text[key.key].Where(), fmt::format("no component of '{}' takes '{}'", text.key, key.key));
      }
    });
    const Definition* savedAs = nullptr;
    // Attempted apart from the components, so they are still baked and checked, with a null
    // savedAs, when this fails.
    bake.mistakes.Attempt([&] { savedAs = SavedAs(text); });
    Json components = Json::Array();
    for (const ComponentText& component : object.components) {
      bake.mistakes.Attempt([&] { components.Add(BakeComponent(object, component, savedAs)); });
    }
    if (components.Size() > 0) node.Set("components", components);
    return node;
  }

  /// The template whose GUID the object carries, if any.
  const Definition* SavedAs(const ObjectText& text) const {
    // The root is known by its address. A template's root counts as saved unless it says
    // otherwise, any other object only if it says so.
    const bool isTemplateRoot = &text == &definition.root && !definition.isScene;
    if (!text["saved"].BoolOr(isTemplateRoot)) return nullptr;
    if (isTemplateRoot) return &definition;
    if (!text.like) throw Mistake(text["saved"].Where(), "expected a saved object to be `like` a template");
    return text.like;
  }

  Json BakeComponent(const Placed& object, const ComponentText& component, const Definition* savedAs) const {
    const TypeInfo& type = *component.type;
    if (!type.create)
      throw Mistake(component.place, fmt::format("{} is abstract; expected a class below it", type.name));
    const FieldBaker baker(bake, definition, lookup, object);
    Json baked = Json::Object({{"type", type.qualifiedName}});
    Json fields = Json::Object();
    if (savedAs && type.FindField("templateGuid")) {
      fields.Set("templateGuid", savedAs->guid);
      if (type.FindField("path")) fields.Set("path", TemplatePath(savedAs->guid));
    }
    if (component.copy.empty() && IsA(type, "Collider") && GetsColliderShape(object.text)) {
      AddShape(placer.ColliderOf(object), fields);
      const Yaml collider = object.text["collider"];
      if (collider["trigger"].BoolOr(false)) fields.Set("isTrigger", true);
      if (!collider["enabled"].BoolOr(true)) baked.Set("enabled", false);
    }
    if (component.copy.empty() && IsA(type, "Animator")) BakeAnimations(baker, fields);

    std::vector<Yaml::Entry> written = component.fields.Entries();
    // 'enabled' belongs to the component itself, next to its type, and must not reach AddFields as
    // one of the type's fields.
    std::erase_if(written, [](const Yaml::Entry& entry) { return entry.key.Is("enabled"); });
    baker.AddFields(type, Yaml::Map(component.place, std::move(written)), fields);
    if (const Yaml enabled = component.fields["enabled"]; !enabled.IsNull()) baked.Set("enabled", enabled.Bool());

    if (object.sprite && ShowsSprite(component)) fields.Set("sprite", object.sprite->guid);
    for (const ShortKey& key : kRendererKeys) {
      const Yaml value = object.text[key.key];
      // Only the component that ComponentFor picks gets the value. BakeNode reports a key that no
      // component takes.
      if (!value || ComponentFor(key, object.components) != &component) continue;
      fields.Set(key.field, baker.Value(*type.FindField(key.field)->type, value));
    }
    return baked.Set("fields", fields);
  }

  Bake& bake;
  const Definition& definition;
  Placer placer;
  // A list, because children point to their parents and animation targets are compared by address:
  // adding an object must not move the others. It is declared before the lookup that is built from
  // it.
  std::list<Placed> roots;
  Lookup lookup{roots};
};

}  // namespace

void BakeBlueprints(Bake& bake) {
  std::vector<const Definition*> all;
  for (const auto& [name, scene] : bake.definitions.scenes) all.push_back(&scene);
  for (const auto& [guid, definition] : bake.definitions.templates) all.push_back(&definition);

  // One slot for each definition, so parallel bakes never write to the same string.
  std::vector<std::string> furnished(all.size());
  ParallelFor(all.size(), [&](size_t i) {
    const Definition& definition = *all[i];
    bake.mistakes.Attempt([&] {
      BlueprintBaker baker(bake, definition);
      const std::string path = definition.isScene ? ScenePath(definition.guid) : TemplatePath(definition.guid);
      bake.packages.Add(definition.Package(), path, baker.Text());
      bake.packages.List(definition.Package(), definition.isScene ? "scenes" : "templates", definition.guid, path);
      if (!definition.isScene || !definition.text["items"]) return;
      // Changes the tree for good, so the text for the package must be made before this.
      baker.Furnish();
      furnished[i] = baker.Text();
    });
  });
  for (size_t i = 0; i < all.size(); ++i) {
    // Filled in the order of the definitions, whichever bake ended first. A slot is empty if there
    // were no items or the bake failed.
    if (!furnished[i].empty()) bake.rooms.push_back({all[i], std::move(furnished[i])});
  }
}

}  // namespace lumo::baker
