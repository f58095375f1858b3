/*
 * Puts a new random number on display every hundred seconds for as long as its coroutine runs.
 */
#include "objects/library/locks/IOCode.h"

#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "engine/ui/Text.h"

namespace lumo::library {

LUMO_DEFINE(IOCode);

Routine IOCode::KeepChanging() {
  constexpr int kLowest = 1990;
  constexpr int kHighest = 2029;
  constexpr float kLifeTime = 100;  // seconds
  while (true) {
    // Code_verify compares the entry with this very text.
    text->text = std::to_string(Random().Range(kLowest, kHighest + 1));
    co_await Seconds(kLifeTime);
  }
}

}  // namespace lumo::library
