/*
 * Ends an object for its weak references: the destructor clears the shared Life before dropping
 * its own hold, so Refs that remain read as none.
 */
#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace lumo {

Object::~Object() {
  Expire();
  detail::Release(life);
}

void detail::ThrowNone(const std::type_info& pointerType) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
  throw NoneError(std::string("used a reference that is none: ") + (name ? name.get() : pointerType.name()));
}

}  // namespace lumo
