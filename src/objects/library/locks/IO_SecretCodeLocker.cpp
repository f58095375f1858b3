/*
 * Ties a locker door to its keypad. A tap on the locker brings out the keypad with an empty entry,
 * and the OK key compares that entry with the number on display and opens the door. The flag
 * animplaying then tells the locker that its next tap is to shut the door and put the keypad away.
 */
#include "objects/library/locks/IO_SecretCodeLocker.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "engine/ui/Text.h"
#include "objects/library/locks/IOCode.h"
#include "objects/library/wrappers/IOWrapper.h"

namespace lumo::library {

LUMO_DEFINE(Code_verify);
LUMO_DEFINE(IO_SecretCodeLocker);
LUMO_DEFINE(IOClose);

bool Code_verify::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  constexpr float kOpenTime = 100;  // seconds
  // Otherwise the timer of an earlier opening could shut the door too soon after a new one.
  closing.Stop();
  if (code->text->text == text->text) {
    anim->Play("anim1");
    animplaying = true;
    closing = After(kOpenTime, [this] { Lock(); });
  }
  return false;
}

Text& Code_verify::Display() const { return *text; }

void Code_verify::Displaytext(const Text& key) { text->text += key.text; }

void Code_verify::Lock() const {
  anim->Play("anim0");
  text->text.clear();
}

void IO_SecretCodeLocker::Init() { keypad->GetNode().SetActive(false); }

bool IO_SecretCodeLocker::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (!keypad->GetNode().IsActiveSelf()) {
    keypad->GetNode().SetActive(true);
    okbutton->Display().text.clear();
    return true;
  }
  // Reading the flag also clears it, so one opening is answered by one shutting.
  if (std::exchange(okbutton->animplaying, false)) {
    okbutton->Lock();
    keypad->GetNode().SetActive(false);
  }
  return false;
}

bool IOClose::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (const Ref<IDialPadOwner> owner = phone ? phone->Get<IDialPadOwner>() : nullptr) owner->OnDialPadClosed();
  keys->GetNode().SetActive(false);
  // The animator is touched only for a locker, so a phone's button needs none.
  if (locker) anim->Play("anim0");
  return true;
}

}  // namespace lumo::library
