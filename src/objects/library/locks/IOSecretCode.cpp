/*
 * Writes random digits on a note and keeps the same digits as one number, drawing both afresh at
 * the start and whenever a tap leaves the note in codeState.
 */
#include "objects/library/locks/IOSecretCode.h"

#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "engine/ui/Text.h"

namespace lumo::library {

LUMO_DEFINE(IOSecretCode);

void IOSecretCode::Init() {
  IOSimpleTap::Init();
  changeCode();
}

bool IOSecretCode::OnTap(Vec2 worldPoint, int pointerId) {
  IOSimpleTap::OnTap(worldPoint, pointerId);
  if (currentState == codeState) changeCode();
  return true;
}

void IOSecretCode::changeCode() {
  code = 0;
  for (const Ref<Text>& place : mytext) {
    const int digit = Random().Range(1, 10);
    place->text = std::to_string(digit);
    // Digits 4, 7 and 2 build up as 4, 47, 472.
    code = code * 10 + digit;
  }
}

}  // namespace lumo::library
