#pragma once

#include "engine/system/Json.h"

namespace lumo::library {

/// A number from 0 to 1 out of a record, or the fallback where there is none.
inline float ReadShare(const Json& value, float fallback) {
  const float share = value.AsFloat(fallback);
  return std::isnan(share) ? fallback : Clamp01(share);
}

}  // namespace lumo::library
