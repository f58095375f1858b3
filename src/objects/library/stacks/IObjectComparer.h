#pragma once

#include <stdexcept>

namespace lumo::library {

/// The shape of an ordering of objects. It defines none: rooms order their objects by height and depth themselves.
template <class T>
struct IObjectComparer {
  int Compare(const T& /*a*/, const T& /*b*/) const { throw std::logic_error("not implemented"); }
  int CompareTo(const T& /*other*/) const { throw std::logic_error("not implemented"); }
};

}  // namespace lumo::library
