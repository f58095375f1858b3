#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "objects/transport/hangar/HangarTool.h"

namespace lumo {
class SpriteRenderer;
class Text;
}  // namespace lumo

namespace lumo::hangar {

/// A crack in the plane's skin. The repair tool takes it through its pictures, broken to mended, one every 5 s.
class IOCrack : public core::IObject {
  LUMO_COMPONENT(IOCrack, core::IObject, crackAlpha, sprites, spriteAlpha,
                 saved(states, "state", AsText, IndexInto(&Self::sprites)))

 public:
  void Init() override;
  void OnRestored() override;

  /// Run by the tool, a step a frame, until it is mended or the tool stops it.
  Routine Repair();

  int Stage() const { return states; }
  bool IsRepaired() const { return isRepaired; }

  Ref<SpriteRenderer> crackAlpha;   // a second layer, such as shading
  std::vector<Sprite> sprites;      // broken first, mended last
  std::vector<Sprite> spriteAlpha;  // for the second layer; empty or as long

 private:
  void ShowStage();

  Ref<SpriteRenderer> crackSprite;
  float repairTime = 0;  // 10 a stage
  int states = 0;
  bool isRepaired = false;
};

/// Mends the crack that it is held over. It stays where it is put down, on its stand or anywhere else.
class IOTool : public HangarTool {
  LUMO_COMPONENT(IOTool, HangarTool, repairSound)

 public:
  void Init() override;

  Sound repairSound;

 protected:
  bool Take(core::IEntity& partner) override;
  bool HasTarget() const override { return static_cast<bool>(iOCrack); }
  void Work() override;
  void Idle() override;

 private:
  Ref<IOCrack> iOCrack;
  RoutineHandle repairing;
};

/// A wall stand for one tool, which it keeps.
class IEToolStand : public core::IEntity {
  LUMO_COMPONENT(IEToolStand, core::IEntity, holds(GetNode, "children"))

 public:
  void Init() override { id = core::ID::TOOLSTAND; }
  bool OnHandleInteractee(core::IObject& object) override;

  /// Whether a tool hangs there already.
  bool IsFull() const;
};

/// One of the plane's tyres: the pump fills it a state every 5 of pressure, and at 30 it bursts and starts again.
class IOTire : public core::IObject {
  LUMO_COMPONENT(IOTire, core::IObject, maxStates, tireBurstSound, saved(airPressure, "state", AsText, Within{0, 30}))

 public:
  static constexpr int kBurst = 6;

  void Init() override;
  void OnRestored() override;

  /// Run by the pump, a step a frame, until the pump stops it.
  Routine Inflate();

  float Pressure() const { return airPressure; }
  int State() const { return states; }

  int maxStates = kBurst;  // one more than the highest state of pressure
  Sound tireBurstSound;

 private:
  void StateFromPressure();
  void PlayState() const;
  void PlayBurstSound() const;

  float airPressure = 0;  // 2 a second of pumping
  int states = 0;
  Ref<Animator> animator;
};

/// Pumps the tyre that it is held over, and shows its pressure on its gauge.
class IOAirPump : public HangarTool {
  LUMO_COMPONENT(IOAirPump, HangarTool, pressureText, airFillingSound, saved(gauge, "Text"))

 public:
  void Init() override;
  void OnSaving() override;
  void OnRestored() override;

  /// The gauge for a pressure: four digits.
  static std::string Gauge(float pressure);

  Ref<Text> pressureText;
  Sound airFillingSound;

 protected:
  bool Take(core::IEntity& partner) override;
  bool HasTarget() const override { return static_cast<bool>(iOTire); }
  void Work() override;
  void Idle() override;

 private:
  void SetPressureText();

  Ref<IOTire> iOTire;
  RoutineHandle airFilling;
  std::string gauge;
};

}  // namespace lumo::hangar
