#pragma once

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace lumo {

/// A map from int keys that finds a key in one place or a few side by side: open addressing with linear probing, at
/// most half full. For tables that are looked up far more often than they change, such as things by their ids.
template <class Value>
class IntMap {
 public:
  int size() const { return count; }
  bool contains(int key) const { return find(key) != nullptr; }

  /// The value under the key, or null. It stays valid until the map next changes.
  const Value* find(int key) const {
    if (slots.empty()) return nullptr;
    for (std::size_t at = Home(key);; at = Next(at)) {
      const Slot& slot = slots[at];
      if (!slot.used) return nullptr;
      if (slot.key == key) return &slot.value;
    }
  }

  /// Puts the value under the key unless the key is there already; whether it did.
  bool emplace(int key, Value value) {
    if (contains(key)) return false;
    if (2 * (count + 1) > static_cast<int>(slots.size())) Grow();
    std::size_t at = Home(key);
    while (slots[at].used) at = Next(at);
    slots[at] = {key, true, std::move(value)};
    ++count;
    return true;
  }

  /// How many it took away: 0 or 1.
  int erase(int key) {
    if (slots.empty()) return 0;
    std::size_t hole = Home(key);
    for (; slots[hole].key != key || !slots[hole].used; hole = Next(hole)) {
      if (!slots[hole].used) return 0;
    }
    // Each that follows in the same run moves back into the hole unless that would put it before its home.
    for (std::size_t at = Next(hole); slots[at].used; at = Next(at)) {
      const std::size_t home = Home(slots[at].key);
      if (((at - home) & Mask()) >= ((at - hole) & Mask())) {
        slots[hole] = std::move(slots[at]);
        hole = at;
      }
    }
    slots[hole] = {};
    --count;
    return 1;
  }

 private:
  struct Slot {
    int key = 0;
    bool used = false;
    Value value{};
  };

  std::size_t Mask() const { return slots.size() - 1; }
  std::size_t Next(std::size_t at) const { return (at + 1) & Mask(); }
  std::size_t Home(int key) const {
    constexpr std::uint32_t kGolden = 2654435769U;  // 2^32 over the golden ratio: spreads runs of ids
    return (static_cast<std::uint32_t>(key) * kGolden) >> shift;
  }

  void Grow() {
    constexpr std::size_t kFirstSize = 16;
    std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(slots.empty() ? kFirstSize : 2 * slots.size()));
    shift = kKeyBits - std::countr_zero(slots.size());
    count = 0;
    for (Slot& slot : old) {
      if (slot.used) emplace(slot.key, std::move(slot.value));
    }
  }

  static constexpr int kKeyBits = 32;

  std::vector<Slot> slots;  // a power of two of them
  int shift = kKeyBits;     // keeps the top bits of a key's hash, as many as index the slots
  int count = 0;
};

}  // namespace lumo
