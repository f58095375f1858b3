#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/system/Json.h"

namespace lumo {

class Node;

/// A call bound in data: a method of the components on some object, with an optional argument.
struct Call {
  Ref<Node> target;
  std::string method;
  Json argument;

  explicit operator bool() const { return target && !method.empty(); }

  /// Does nothing when unbound. `value` is passed if the data gave no argument.
  void operator()(const Json& value = {}) const;
};

}  // namespace lumo
