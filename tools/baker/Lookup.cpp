/*
 * Finds the object that a written path means, and methods by name among an object's components. A
 * path that begins with `.` or `..` is followed from the object itself; another is searched for
 * below the object, then below its parent and so on up to the roots, so the nearest match wins.
 * The results point into the lists of placed objects, which must outlive them.
 */
#include "baker/Lookup.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "baker/Text.h"

namespace lumo::baker {
namespace {

bool IsRelative(std::string_view step) { return step == "." || step == ".."; }

// Gives null as soon as a step leads nowhere, be it a missing child or `..` above a root. Among
// siblings with the same key the first is taken.
const Placed* Follow(const Placed* object, std::span<const std::string_view> steps) {
  for (std::string_view step : steps) {
    if (!object) break;
    if (IsRelative(step)) {
      if (step == "..") object = object->parent;
      continue;
    }
    const auto child = std::ranges::find_if(object->children, [&](auto& other) { return other.text.key == step; });
    object = child == object->children.end() ? nullptr : &*child;
  }
  return object;
}

/// Level by level, leaving out the part that was `searched` already.
const Placed* SearchBelow(const std::list<Placed>& top, const Placed* searched,
                          std::span<const std::string_view> steps) {
  std::vector<const std::list<Placed>*> queue{&top};
  // The queue grows during the loop, hence the index: an iterator would not survive a push_back.
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const Placed& object : *queue[i]) {
      // A match of the first step alone is not enough: `Lamp/Bulb` passes over a Lamp without a
      // Bulb and searches on.
      const Placed* found = object.text.key == steps.front() ? Follow(&object, steps.subspan(1)) : nullptr;
      if (found) return found;
      // The object searched before can still match by its own key; only its children are skipped.
      if (&object != searched) queue.push_back(&object.children);
    }
  }
  return nullptr;
}

void AddNames(const std::list<Placed>& objects, std::vector<std::string>& names) {
  for (const Placed& object : objects) {
    names.push_back(object.text.key);
    AddNames(object.children, names);
  }
}

}  // namespace

const Placed* Lookup::FindNearest(const Placed& from, const std::vector<std::string_view>& steps,
                                  const Place& writtenAt) const {
  // Within a template, its root keeps the template's name, whatever it is called where it is nested.
  const auto namesItsRoot = [&](const Definition* definition) {
    return definition->Contains(writtenAt) && definition->key.Is(steps.front());
  };
  const Placed* searched = nullptr;
  for (const Placed* scope = &from; scope; searched = std::exchange(scope, scope->parent)) {
    if (const Placed* found = SearchBelow(scope->children, searched, steps)) return found;
    // In a template `Lamp` that is nested as `DeskLamp`, `Lamp/Bulb` still starts at that root.
    // The search ends here even if the rest of the path is not found.
    if (std::ranges::any_of(scope->text.rootOf, namesItsRoot)) return Follow(scope, std::span(steps).subspan(1));
  }
  return SearchBelow(roots, searched, steps);
}

const Placed& Lookup::Find(const Placed& from, std::string_view path, const Place& writtenAt) const {
  const std::vector<std::string_view> steps = Split(path, "/");
  // No steps at all count as relative, which gives `from` itself and keeps FindNearest from
  // reading the front of an empty list.
  const bool isRelative = steps.empty() || IsRelative(steps.front());
  if (const Placed* found = isRelative ? Follow(&from, steps) : FindNearest(from, steps, writtenAt)) return *found;
  std::vector<std::string> names;
  AddNames(roots, names);
  throw Unknown(writtenAt, "child", path, names);
}

const MethodInfo* FindMethod(const Placed& object, std::string_view name) {
  // The first component that has the method decides, in the order of the list.
  for (const ComponentText& component : object.components) {
    if (const MethodInfo* method = component.type->FindMethod(name)) return method;
  }
  return nullptr;
}

Mistake UnknownMethod(const Placed& object, bool upward, std::string_view name, const Place& writtenAt) {
  std::vector<std::string> known;
  for (const Placed* scope = &object; scope; scope = upward ? scope->parent : nullptr) {
    for (const ComponentText& component : scope->components) {
      for (const MethodInfo& method : component.type->methods) known.emplace_back(method.name);
    }
  }
  return Unknown(writtenAt, "method", name, known);
}

}  // namespace lumo::baker
