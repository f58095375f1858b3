/*
 * Turns a 64-bit state into repeatable random numbers, with one shared generator seeded at first
 * use.
 */
#include "engine/system/Random.h"

#include "engine/system/Environment.h"

namespace lumo {
namespace {

struct GameRandom {
  RandomGenerator generator{Env().seed};
};

}  // namespace

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
  std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

// The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, below 1.
float RandomGenerator::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since max - min can overflow an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec3 RandomGenerator::InsideUnitSphere() {
  while (true) {
    // Braces fix the order of the three draws; points outside the sphere are drawn again.
    const Vec3 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

RandomGenerator& Random() { return Service<GameRandom>().generator; }

}  // namespace lumo
