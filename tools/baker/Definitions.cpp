/*
 * Reads templates and scenes from YAML and works out what each object inherits. Read first
 * collects the definitions by GUID or scene name, then runs one Expander over them, which also
 * expands a template on demand when a `like` names it. StartFrom copies the base's finished root,
 * and LayOver then applies the object's own keys; children, items and the objects under `beside`
 * go the same way. The stack `underway` serves to find inheritance loops and to count generations.
 * Each text laid on is kept in `layers`, so that a later `like` can change the base and lay them
 * on again.
 */
#include "baker/Definitions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "baker/Classes.h"
#include "baker/Sources.h"

namespace lumo::baker {
namespace {

constexpr size_t kMostItems = 90;
constexpr int kAnimationMergeDepth = 2;  // states and their keys merge; a track is replaced whole

// The keys that ApplyKey accepts besides component classes; one that is not listed here is
// reported as unknown.
constexpr std::array kObjectKeys = {
    "like",   "at",    "z",     "on",    "mark",  "rotation", "scale",   "active",   "tag",      "layer",      "sprite",
    "height", "width", "color", "order", "flipX", "flipY",    "recolor", "collider", "children", "animations", "saved"};

Yaml MapOf(std::string key, const Yaml& value) {
  return Yaml::Map(value.Where(), {{Yaml::Scalar(value.Where(), std::move(key)), value}});
}

/// A new shape replaces the inherited one; the other settings merge.
Yaml MergeCollider(Yaml inherited, Yaml written) {
  // Short forms become maps first: `[2, 1]` turns into `size: [2, 1]`, and `none` into `fit:
  // none`, which is the form that GetsColliderShape tests.
  if (written.IsList()) written = MapOf("size", written);
  if (written.IsScalar()) written = MapOf("fit", written);
  constexpr std::array kShapes = {"size", "radius", "points", "fit", "mark"};
  if (std::ranges::any_of(kShapes, [&](auto shape) { return !written[shape].IsNull(); })) {
    // Blanks all five and not just the written one, since an inherited `size` would otherwise stay
    // beside a new `radius`.
    for (const char* shape : kShapes) inherited = Yaml::Merge(inherited, MapOf(shape, Yaml::Null(written.Where())));
  }
  return Yaml::Merge(inherited, written);
}

Mistake NothingToRemove(const Yaml& key, std::string_view what, std::vector<std::string> inherited) {
  Mistake mistake = Unknown(key.Where(), what, key.Text(), std::move(inherited));
  // Appended as plain text, not used as a format string, so the braces appear in the message as
  // written.
  mistake.message += " (no value removes an inherited one; {} adds an empty one)";
  return mistake;
}

/// Lays each definition's text over what it inherits.
class Expander {
 public:
  Expander(Definitions& all, Mistakes& mistakes) : all(all), mistakes(mistakes) {}

  void Expand(Definition& definition) {
    // Marked before the work starts, so a definition that was already expanded as somebody's base
    // is not expanded, or its mistakes reported, a second time.
    if (!started.insert(&definition).second) return;
    underway.push_back(&definition);
    definition.root = NewObject(definition.key);
    mistakes.Attempt([&] {
      Apply(definition.root, {definition.text, &definition});
      if (definition.isScene) ExpandScene(definition);
    });
    // Added last because StartFrom replaces the whole root, `rootOf` included, with a copy of the
    // base's. If C is like B and B is like A, C's list reads A, B, C.
    definition.root.rootOf.push_back(&definition);
    underway.pop_back();
  }

 private:
  static ObjectText NewObject(const Yaml& key) {
    ObjectText object;
    object.key = key.Text();
    object.place = key.Where();
    return object;
  }

  void ExpandScene(Definition& scene) {
    ApplyChildren(scene.beside, {scene.text["beside"], &scene});
    const Yaml items = scene.text["items"];
    for (const Yaml& item : items.Items()) mistakes.Attempt([&] { scene.items.push_back(ExpandItem(item, scene)); });
    // Checked after the loop, so mistakes within the items are found too. With 91 items the place
    // given is that of the last one, at index 90.
    if (items.Items().size() > kMostItems) {
      throw Mistake(items.Items()[kMostItems].Where(),
                    fmt::format("expected at most {} items, found {}", kMostItems, items.Items().size()));
    }
  }

  ObjectText ExpandItem(const Yaml& item, const Definition& scene) {
    if (!item.IsMap() || item.Entries().size() != 1) throw item.Expected("Template: [x, y]");
    const auto& [name, where] = item.Entries().front();
    ObjectText object = NewObject(name);
    object.key = all.FindTemplate(name).key.Text();
    // A bare position is read as `on`: `Lamp: [3, 4]` becomes `{like: Lamp, on: [3, 4]}`.
    Apply(object, {Yaml::Merge(MapOf("like", name), where.IsMap() ? where : MapOf("on", where)), &scene});
    // Set after Apply, so it holds whatever the template or the item says about `saved`.
    object.properties["saved"] = Yaml::Scalar(name.Where(), "true");
    return object;
  }

  void Apply(ObjectText& object, const Written& text) {
    if (const Yaml like = text.value["like"]) mistakes.Attempt([&] { StartFrom(object, like); });
    LayOver(object, text);
  }

  // Puts a new base under an object that may already have texts of its own, such as an inherited
  // child that is given another `like`. The base's layers are dropped, being already worked into
  // the copied root, while the object's earlier layers are laid on again in their order. With
  // `like: ~` the object starts from nothing instead.
  void StartFrom(ObjectText& object, const Yaml& like) {
    ObjectText fresh;
    if (!like.IsNull()) {
      const Definition& base = Expanded(like);
      fresh = base.root;
      fresh.like = &base;
      fresh.layers.clear();
      // Expanded has popped the base by now, so the back is again the definition that uses it,
      // even where the `like` stands on a nested child. Using templates of generations 0 and 2
      // gives 3.
      underway.back()->generation = std::max(underway.back()->generation, base.generation + 1);
    }
    fresh.key = object.key;
    fresh.place = object.place;
    for (const Written& layer : object.layers) LayOver(fresh, layer);
    object = std::move(fresh);
  }

  const Definition& Expanded(const Yaml& name) {
    Definition& base = all.templates.at(all.FindTemplate(name).guid);
    // Only a base that is still underway closes a loop; a finished one is simply reused. The
    // message starts at that base, as in `p/A -> p/B -> p/A`.
    if (auto step = std::ranges::find(underway, &base); step != underway.end()) {
      std::string loop;
      for (; step != underway.end(); ++step) loop += (*step)->guid + " -> ";
      throw Mistake(name.Where(), "inheritance loop: " + loop + base.guid);
    }
    Expand(base);
    return base;
  }

  void LayOver(ObjectText& object, const Written& text) {
    object.layers.push_back(text);
    DropOverridden(object, text.value);
    // Removals come first, so that the order of the keys does not matter.
    for (const bool removing : {true, false}) {
      for (const Yaml::Entry& entry : text.value.Entries()) {
        if (entry.value.IsNull() == removing) mistakes.Attempt([&] { ApplyKey(object, entry, text); });
      }
    }
  }

  /// Of the keys that say the same thing in different ways, the one written last holds.
  static void DropOverridden(ObjectText& object, const Yaml& text) {
    auto& properties = object.properties;
    if (text["at"] || text["on"] || text["mark"]) {
      for (const char* key : {"at", "on"}) {
        // The third number of a position is its z, saved here before the position goes: `at: [1,
        // 2, 5]` followed by `on: [3, 4]` keeps z 5. If the new position has a third number
        // itself, the loop below drops the saved one.
        if (const Yaml old = object[key]; old.IsList() && old.Items().size() == 3) properties["z"] = old.Items()[2];
        properties.erase(key);
      }
    }
    for (const char* key : {"at", "on"}) {
      if (text[key].IsList() && text[key].Items().size() == 3) properties.erase("z");
    }
    // Both go even if only one is written, so an inherited height does not stay beside a new
    // width.
    if (text["height"] || text["width"]) {
      properties.erase("height");
      properties.erase("width");
    }
  }

  void ApplyKey(ObjectText& object, const Yaml::Entry& entry, const Written& text) {
    const std::string& key = entry.key.Text();
    const Yaml& value = entry.value;
    const bool isSceneRoot = text.in->isScene && &object == &text.in->root;
    if (key == "like" || (isSceneRoot && (key == "items" || key == "beside"))) return;
    // A capital first letter or a `::` is enough, so a misspelt class is reported as an unknown
    // class and not as an unknown key.
    if (std::isupper(static_cast<unsigned char>(key[0])) || key.find("::") != key.npos || FindType(key))
      return ApplyComponent(object, entry, text.value);
    if (std::ranges::count(kObjectKeys, key) == 0) {
      throw Unknown(entry.key.Where(), "key", key, {kObjectKeys.begin(), kObjectKeys.end()});
    }
    if (key == "children") {
      if (value.IsNull()) object.children.clear();
      ApplyChildren(object.children, {value, text.in});
    } else if (key == "sprite") {
      // A null is pushed as well: ComponentsOf looks at the last entry and takes a null there as
      // no sprite.
      object.sprites.push_back({value, text.in});
    } else if (key == "mark") {
      object.mark = {value, text.in};
    } else if (value.IsNull()) {
      object.properties.erase(key);
    } else if (key == "collider") {
      object.properties[key] = MergeCollider(object[key], value);
      // Left alone by a text that changes other settings, so an inherited `mark` stays tied to the
      // definition that wrote it.
      if (value.IsMap() && value["mark"]) object.colliderIn = text.in;
    } else {
      object.properties[key] = Yaml::Merge(object[key], value, key == "animations" ? kAnimationMergeDepth : -1);
    }
  }

  void ApplyChildren(std::vector<ObjectText>& children, const Written& text) {
    for (const Yaml::Entry& entry : text.value.Entries()) {
      mistakes.Attempt([&] {
        // Searched anew for each entry, since adding or erasing a child invalidates iterators into
        // the vector.
        const auto child = std::ranges::find(children, entry.key.Text(), &ObjectText::key);
        if (!entry.value.IsNull()) {
          Apply(child == children.end() ? children.emplace_back(NewObject(entry.key)) : *child, {entry.value, text.in});
        } else if (child != children.end()) {
          children.erase(child);
        } else {
          std::vector<std::string> names;
          for (const ObjectText& other : children) names.push_back(other.key);
          throw NothingToRemove(entry.key, "child", names);
        }
      });
    }
  }

  static void ApplyComponent(ObjectText& object, const Yaml::Entry& entry, const Yaml& text) {
    const std::string& key = entry.key.Text();
    // `Collider#2` splits into the class `Collider` and the copy `#2`; without a `#` the copy is
    // empty.
    const size_t hash = std::min(key.find('#'), key.size());
    const ComponentText written{&FindClass(key.substr(0, hash), entry.key.Where()), key.substr(hash), entry.key.Where(),
                                entry.value};
    written.fields.Entries();
    auto& components = object.components;
    // Written here under any of its names.
    const auto isOnlyInherited = [&](const ComponentText& other) {
      return std::ranges::none_of(text.Entries(), [&](const Yaml::Entry& here) {
        const std::string_view name = here.key.Text();
        const size_t copyAt = std::min(name.find('#'), name.size());
        return name.substr(copyAt) == other.copy && !here.value.IsNull() &&
               std::ranges::count(TypesNamed(name.substr(0, copyAt)), other.type) > 0;
      });
    };

    // The very same class is preferred; only without one does the search below accept a base or
    // derived class. Either way the copy must match, so `#2` never changes the first component.
    auto old =
        std::ranges::find_if(components, [&](auto& c) { return c.copy == written.copy && c.type == written.type; });
    if (old == components.end()) {
      old = std::ranges::find_if(components, [&](const ComponentText& other) {
        // With B derived from A, writing B turns an inherited A into a B, unless this text writes
        // that A as well. Writing A where a B exists sets fields of the B, which keeps its class.
        const bool refines = written.type->IsA(*other.type) && isOnlyInherited(other);
        return other.copy == written.copy && (refines || other.type->IsA(*written.type));
      });
    }
    if (written.fields.IsNull()) {
      std::vector<std::string> names;
      for (const ComponentText& other : components) names.push_back(WrittenName(*other.type));
      if (old == components.end()) throw NothingToRemove(entry.key, "component", names);
      components.erase(old);
    } else if (old != components.end()) {
      if (written.type->IsA(*old->type)) old->type = written.type;
      old->fields = Yaml::Merge(old->fields, written.fields);
    } else {
      for (const ComponentText& other : components) {
        // Reached only for a component that matches no present one. Two unrelated classes that
        // need a collider are refused if the older was merely inherited. As LayOver handles nulls
        // first, a text that drops the old class and adds the new one passes.
        if (!written.type->needsCollider || !other.type->needsCollider || !isOnlyInherited(other)) continue;
        throw Mistake(written.place,
                      fmt::format("{0} does not derive from the inherited {1}; write `{1}: ~` to drop that", key,
                                  WrittenName(*other.type)));
      }
      components.push_back(written);
    }
  }

  Definitions& all;
  Mistakes& mistakes;
  std::set<const Definition*> started;
  std::vector<Definition*> underway;
};

void Collect(std::map<std::string, Definition>& into, const std::vector<Yaml>& files, bool areScenes,
             Mistakes& mistakes) {
  for (const Yaml& file : files) {
    const std::vector<Yaml::Entry>& entries = file.Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
      const auto& [key, text] = entries[i];
      const int endLine = i + 1 < entries.size() ? entries[i + 1].key.Where().line : std::numeric_limits<int>::max();
      // Two packages may each have a template of the same name, but scene names must differ across
      // the whole content.
      const std::string guid = areScenes ? key.Text() : key.Where().file->package + "/" + key.Text();
      const auto [entry, isNew] =
          into.try_emplace(guid, Definition{guid, areScenes, key, text, endLine, 0, {}, {}, {}});
      if (isNew) continue;
      mistakes.Add(Duplicate(key.Where(), areScenes ? "scene" : "template", guid, entry->second.key.Where()));
    }
  }
}

}  // namespace

Yaml ObjectText::operator[](std::string_view property) const {
  const auto found = properties.find(property);
  return found == properties.end() ? Yaml() : found->second;
}

bool ObjectText::IsRootOf(const Definition* definition) const { return std::ranges::count(rootOf, definition) > 0; }

bool Definition::Contains(const Place& place) const {
  return place.file == key.Where().file && place.line >= key.Where().line && place.line < endLine;
}

void Definitions::Read(const Sources& sources, Mistakes& mistakes) {
  Collect(templates, sources.ParseAll(".yaml", mistakes), false, mistakes);
  Collect(scenes, sources.ParseAll(".scene.yaml", mistakes), true, mistakes);
  // Both maps are filled by now, so a `like` may name a template from any file, and the pointers
  // to definitions that the Expander hands out stay valid.
  Expander expander(*this, mistakes);
  for (auto& [guid, definition] : templates) expander.Expand(definition);
  for (auto& [name, definition] : scenes) expander.Expand(definition);
}

const Definition& Definitions::FindTemplate(const Yaml& name) const {
  const SourceFile& file = *name.Where().file;
  // The file where the name was written takes part in the lookup, so the same short name can mean
  // different templates in different packages.
  if (const Definition* found = FindInPackages(templates, file, name.Text())) return *found;
  std::vector<std::string> known;
  for (const auto& [guid, definition] : templates) known.push_back(ShortName(guid, file));
  throw Unknown(name.Where(), "template", name.Text(), known);
}

}  // namespace lumo::baker
