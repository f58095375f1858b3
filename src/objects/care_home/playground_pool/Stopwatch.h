#pragma once

#include <string>

#include "core/entities/IOSimple.h"

namespace lumo {
class Animator;
class AudioSource;
class Text;
}  // namespace lumo

namespace lumo::care_home {

/// A stopwatch with a switch, a start and pause button and a reset button. It shows minutes, seconds and hundredths.
class IOStopwatch : public core::IObject {
  LUMO_COMPONENT(IOStopwatch, IObject, _text, timeStart, buttonClickSound, stopWatchSound, PlayPause, Reset, Restart,
                 TurnOnOFF, ButtonClickAudio)

 public:
  void Init() override;
  void IUpdate() override;

  void PlayPause();
  void Reset();
  void Restart();
  void TurnOnOFF();
  void ButtonClickAudio() { PlaySound(buttonClickSound); }

  /// Minutes, seconds and hundredths, each of two figures at least.
  static std::string FormatTime(float seconds);

  bool IsOn() const { return isActive; }
  bool IsRunning() const { return isActive && !isPaused; }

  Ref<Text> _text;
  float timeStart = 0;  // seconds shown
  Sound buttonClickSound;
  Ref<AudioSource> stopWatchSound;  // the ticking

 private:
  void UpdateText() const;

  bool isActive = true;
  bool isPaused = true;
};

/// A ride ticket: carried over a mini gate it opens it.
class IOTicket : public core::IOSimple {
  LUMO_COMPONENT(IOTicket, IOSimple, ticketNo)

 public:
  void Init() override;
  bool OnHoverEnter(IEntity& interactor) override;
  void OnHoverExit(IEntity& interactor) override;

  int ticketNo = 0;
};

/// A slot for one ticket, which lights up for a ticket of its own number. It keeps the ticket it holds.
class IOTicketHolder : public core::IObject {
  LUMO_COMPONENT(IOTicketHolder, IObject, matchTicketNo, restPoint, sound, holds(child, "child", Offered))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& removed) override;

  int matchTicketNo = 0;
  Vec3 restPoint{0, 0, -0.1F};
  Sound sound;
  Ref<IObject> child;  // the ticket held

 private:
  Ref<Animator> animator;
};

}  // namespace lumo::care_home
