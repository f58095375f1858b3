/*
 * Works a toy phone and a bedside clock. Each tap on the phone flips the pad between shown and
 * hidden, with tapnumber as the record of which it is. The keys write straight into the text they
 * were given, so what is displayed is the only copy of what was dialled. The clock rewrites its
 * label on a repeating timer.
 */
#include "objects/care_home/apartment/PhoneAndClock.h"

#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "engine/ui/Text.h"
#include "objects/library/wrappers/IOWrapper.h"

namespace lumo::apartment {

using namespace core;

namespace {

constexpr std::string_view kDots = "..........";
constexpr float kFirstShown = 1;  // seconds after the room opens
constexpr float kRefresh = 0.7F;

}  // namespace

LUMO_DEFINE(IOPhone);
LUMO_DEFINE(IODailer);
LUMO_DEFINE(IO_Input);
LUMO_DEFINE(IOCancel);
LUMO_DEFINE(BedTimeClock);

// The phone

void IOPhone::Init() {
  // Hidden to agree with tapnumber starting at 0; otherwise the first tap would open a pad already
  // in view.
  if (dailpad) dailpad->GetNode().SetActive(false);
  anim = Get<Animator>();
}

bool IOPhone::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (anim) anim->Replay("anim1");
  if (tapnumber == 0) {
    if (text) text->SetText(std::string(kDots));
    if (dailpad) dailpad->GetNode().SetActive(true);
    tapnumber = 1;
  } else {
    if (dailpad) dailpad->GetNode().SetActive(false);
    tapnumber = 0;
  }
  return true;
}

// The keys

void IODailer::Init() { sound = SoundManager::GetAudioClip(music.Key()); }

bool IODailer::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (text) text->SetText(std::to_string(number));
  PlaySound(sound);
  return false;
}

bool IO_Input::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // Adds to what is displayed: 4 after "12" gives "124", whereas IODailer replaces it.
  if (text) text->SetText(text->text + std::to_string(number));
  return true;
}

bool IOCancel::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (text) text->SetText("");
  return true;
}

// The clock

void BedTimeClock::OnStart() { CallRepeatedly(kFirstShown, kRefresh, "Spawn"); }

void BedTimeClock::Spawn() {
  const DateTime now = Now();
  if (label) label->SetText(getTime(now.Hour(), now.Minute()));
}

// At five past, hour 0 gives "12 : 05 am" and hour 13 gives "01 : 05 pm".
std::string BedTimeClock::getTime(int hour, int minute) {
  // Noon and midnight read 12, and the afternoon starts at noon.
  const int onTheDial = hour % 12 == 0 ? 12 : hour % 12;
  return dualNumber(onTheDial) + " : " + dualNumber(minute) + " " + (hour >= 12 ? "pm" : "am");
}

std::string BedTimeClock::dualNumber(int number) {
  return number < 10 ? "0" + std::to_string(number) : std::to_string(number);
}

}  // namespace lumo::apartment
