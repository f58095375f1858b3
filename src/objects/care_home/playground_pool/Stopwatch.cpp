/*
 * Runs a stopwatch with its buttons, and the tickets that open gates and fit a holder. The watch
 * keeps its time as seconds, adds a frame's worth on each update unless paused, and writes the
 * text anew after each change. A ticket works a gate by hovering over it, while a holder takes the
 * ticket when it is let go there.
 */
#include "objects/care_home/playground_pool/Stopwatch.h"

#include <fmt/format.h>

#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "engine/ui/Text.h"
#include "objects/library/sensors/IEMiniGate.h"

namespace lumo::care_home {

using namespace core;

LUMO_DEFINE(IOStopwatch);
LUMO_DEFINE(IOTicket);
LUMO_DEFINE(IOTicketHolder);

// The stopwatch

void IOStopwatch::Init() {
  id = ID::STOP_WATCH;
  UpdateText();
  buttonClickSound = SoundManager::GetAudioKey(buttonClickSound, "");
}

void IOStopwatch::IUpdate() {
  // It stays on its stand: no finger moves it.
  if (isPaused) return;
  timeStart += kFrameTime;
  UpdateText();
}

// The parts are cut, not rounded: 75.25 seconds gives 1 minute, 15 seconds and 25 hundredths,
// shown as 01:15:25. There are no hours, so 3600 seconds shows as 60:00:00.
std::string IOStopwatch::FormatTime(float seconds) {
  const int whole = static_cast<int>(seconds);
  const int minutes = whole / 60;
  const int secs = whole % 60;
  const int hundredths =
      static_cast<int>((seconds - static_cast<float>(minutes * 60) - static_cast<float>(secs)) * 100);
  return fmt::format("{:02}:{:02}:{:02}", minutes, secs, hundredths);
}

void IOStopwatch::UpdateText() const {
  if (_text) _text->SetText(FormatTime(timeStart));
}

void IOStopwatch::PlayPause() {
  ButtonClickAudio();
  // A watch that is off still clicks but cannot be started.
  if (!isActive) return;
  isPaused = !isPaused;
  if (!stopWatchSound) return;
  if (isPaused) {
    stopWatchSound->Stop();
  } else {
    stopWatchSound->Play();
  }
}

// The pause state is left alone, so a running watch goes on counting from zero.
void IOStopwatch::Reset() {
  timeStart = 0;
  ButtonClickAudio();
  UpdateText();
}

void IOStopwatch::Restart() {
  timeStart = 0;
  isActive = true;
  UpdateText();
}

void IOStopwatch::TurnOnOFF() {
  isActive = !isActive;
  ButtonClickAudio();
  if (_text) _text->GetNode().SetActive(isActive);
  // Switching on needs no more than this, because switching off has already paused the watch and
  // set it to zero.
  if (isActive) return;
  isPaused = true;
  timeStart = 0;
  if (stopWatchSound) stopWatchSound->Stop();
  UpdateText();
}

// Tickets

void IOTicket::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors({ID::MINI_GATE, ID::TICKET_HOLDER});
}

bool IOTicket::OnHoverEnter(IEntity& interactor) {
  const Ref<library::IEMiniGate> gate = interactor.As<library::IEMiniGate>();
  // Whatever is not a gate gets the usual hover; a gate is opened here and the base class is not
  // asked.
  if (!gate) return IOSimple::OnHoverEnter(interactor);
  gate->Open();
  return true;
}

void IOTicket::OnHoverExit(IEntity& interactor) {
  if (const Ref<library::IEMiniGate> gate = interactor.As<library::IEMiniGate>()) gate->Close();
  IOSimple::OnHoverExit(interactor);
}

void IOTicketHolder::Init() {
  id = ID::TICKET_HOLDER;
  animator = Get<Animator>();
  sound = SoundManager::GetAudioKey(sound, "");
}

bool IOTicketHolder::OnHandleInteractee(IObject& interactee) {
  const Ref<IOTicket> ticket = interactee.As<IOTicket>();
  // One ticket at a time: while one is held, further tickets are refused, as is anything that is
  // not a ticket.
  if (child || !ticket) return false;
  child = interactee;
  Hold(interactee, restPoint);
  // The holder keeps a ticket of any number, but only the matching one sets off the animation.
  if (animator && ticket->ticketNo == matchTicketNo) animator->Play("anim1");
  PlaySound(sound);
  return true;
}

void IOTicketHolder::OnChildRemoved(IEntity& removed) {
  if (removed.As<IOTicket>() && animator) animator->Play("anim0");
  // The place is freed only when the thing that left is the ticket held.
  if (child == &removed) child = nullptr;
  IObject::OnChildRemoved(removed);
}

}  // namespace lumo::care_home
