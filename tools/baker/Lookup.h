#pragma once

#include <list>
#include <string_view>

#include "baker/Placer.h"

namespace lumo::baker {

/// Finds the objects that references, tracks and calls name, within one template or scene.
class Lookup {
 public:
  explicit Lookup(const std::list<Placed>& roots) : roots(roots) {}

  /// `path` is ".", "..", or a name or path that starts at the nearest object so called.
  const Placed& Find(const Placed& from, std::string_view path, const Place& writtenAt) const;

 private:
  const Placed* FindNearest(const Placed& from, const std::vector<std::string_view>& steps,
                            const Place& writtenAt) const;

  const std::list<Placed>& roots;
};

/// The method of that name among the object's components, or null.
const MethodInfo* FindMethod(const Placed& object, std::string_view name);

/// The mistake of naming a method that neither the object has nor, if `upward`, any above it.
Mistake UnknownMethod(const Placed& object, bool upward, std::string_view name, const Place& writtenAt);

}  // namespace lumo::baker
