#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/system/Math.h"

namespace lumo {

/// A small generator that gives the same numbers for the same seed on every machine.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 1) : state(seed) {}

  /// From 0 up to, but not including, 1.
  float Value();
  float Range(float min, float max) { return min + (max - min) * Value(); }

  /// From min up to, but not including, max; min when there is no such number.
  int Range(int min, int max);

  bool Chance(float probability) { return Value() < probability; }
  Vec3 InsideUnitSphere();

  template <class List>
  auto Pick(const List& list) {
    if (std::empty(list)) throw std::out_of_range("nothing to pick from");
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

  template <class List>
  void Shuffle(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i + 1 < count; ++i) std::swap(list[i], list[Range(i, count)]);
  }

 private:
  std::uint64_t Next();

  std::uint64_t state;
};

/// The game's generator, seeded from the Environment.
RandomGenerator& Random();

}  // namespace lumo
