#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "engine/audio/Sound.h"
#include "engine/routines/Routine.h"

namespace lumo {
class Collider;
class LineRenderer;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::minigames {

class Fishing_MiniGame;
class Fish_MiniGame;
class Hook_MiniGame;
class Underwater_objects;

/// The fishing spot. A tap brings the sea's panel down from above; once something is caught the panel goes up again,
/// and a copy of the catch is left by the rod for the child to take.
class CatchTheFish_MiniGame : public core::IObject {
  LUMO_COMPONENT(CatchTheFish_MiniGame, IObject, mainPanel, rodhook, tapSound, catchSound)

 public:
  static constexpr float kTravel = 12;         // from the panel's hidden height down to where it is played
  static constexpr float kSlideStep = 0.1F;    // world units a step
  static constexpr float kStepTime = 0.01F;    // seconds, at least a frame
  static constexpr float kCatchBelow = 0.65F;  // under the rod's catch point
  static constexpr float kCatchNearer = 20;    // in front of the catch point

  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// Takes the panel up and hands out a copy of what was caught.
  void FinishGame(const Ref<core::IObject>& io);

  bool IsBusy() const { return busy; }
  bool IsOpen() const;

  Ref<Fishing_MiniGame> mainPanel;
  Ref<Node> rodhook;
  Sound tapSound;
  Sound catchSound;
  float initY = 0;
  Ref<core::IObject> fish;  // the last catch handed out

 private:
  Routine Opening();
  Routine Closing(Ref<core::IObject> io);
  void MakeCatch(const Ref<core::IObject>& io);
  void SetPanelY(float y) const;

  bool busy = false;  // from the tap that opens the panel until it is back up
  RoutineHandle panelRoutine;
};

/// The underwater panel: fish swimming to and fro, things on the sand, and a hook on a line from the rod's tip.
class Fishing_MiniGame : public Component {
  LUMO_COMPONENT(Fishing_MiniGame, Component, startPt, fish_arr, hook, objRandomPos, obj, reelSound)

 public:
  static constexpr float kLineAboveHook = 0.4F;
  static constexpr float kReelStep = 0.02F;  // of the way up, a step
  static constexpr float kHangBelowTip = 2;  // where the hook waits after an empty catch

  void InitGame(CatchTheFish_MiniGame& opener);
  /// A new round: every fish from its home, the things on the sand put down anew, the hook's area measured.
  void SetGame();
  void AllOff();
  void AllOn();
  /// The hook was let go on something (or on none): it is reeled in. Ignored while a reel-in runs.
  void CheckCaught(const Ref<core::IObject>& io);
  void DrawRope();
  void DrawRope(Vec3 hookPosition) const;

  bool IsReeling() const { return static_cast<bool>(reelIn); }

  Ref<Node> startPt;
  Ref<LineRenderer> line;
  std::vector<Ref<Fish_MiniGame>> fish_arr;
  Ref<Hook_MiniGame> hook;
  std::vector<Ref<Node>> objRandomPos;  // more spots than things on the sand
  std::vector<Ref<Underwater_objects>> obj;
  int count = 0;  // catches this round
  Vec3 caughtPos{0};
  Ref<CatchTheFish_MiniGame> catchTheFish;
  Sound reelSound;

 private:
  Routine ReelIn(Ref<core::IObject> io);

  RoutineHandle reelIn;
};

/// A fish of the panel. It swims to and fro, and a hook let go on it catches it.
class Fish_MiniGame : public core::IOSimple {
  LUMO_COMPONENT(Fish_MiniGame, IOSimple, instantiateObj)

 public:
  static constexpr float kTurnX = 4.5F;  // either side of the panel's middle
  static constexpr float kSlowest = 0.03F;
  static constexpr float kFastest = 0.05F;  // units a step
  static constexpr float kStepTime = 0.01F;

  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;

  /// Home, with a new direction and speed, shown.
  void SetGame();
  void StartGame(Fishing_MiniGame& panel);

  float multiplier = 1;  // -1 swims left, +1 right
  float velocity = 0;
  Ref<SpriteRenderer> sprite;
  Vec3 initPos{0};
  Ref<core::IObject> instantiateObj;  // the catch it gives
  Ref<Fishing_MiniGame> miniGame;

 private:
  Routine Swim();
  void Face() const;

  RoutineHandle swimming;
};

/// The hook on the end of the line. It is dragged only within its area, and reeled in wherever it is let go.
class Hook_MiniGame : public core::IOSimple {
  LUMO_COMPONENT(Hook_MiniGame, IOSimple, area, spriteRenderer)

 public:
  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId) override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  /// Whatever it is let go on, it stays on the panel: a fish or a thing on the sand is caught, the water gives
  /// nothing, and either way the line is reeled in.
  void OnReleased() override;

  /// Measures the area it may be dragged in.
  void StartGame(Fishing_MiniGame& panel);
  /// Shows what it caught hanging from it, or nothing.
  void ShowCatch(const Ref<SpriteRenderer>& caught) const;

  Ref<Collider> area;
  float areaBoundsMinX = 0;
  float areaBoundsMaxX = 0;
  float areaBoundsMinY = 0;
  float areaBoundsMaxY = 0;
  Ref<Fishing_MiniGame> miniGame;
  Ref<SpriteRenderer> spriteRenderer;  // shows a hooked catch

 private:
  float homeZ = 0;  // its depth on the panel
};

/// A thing lying on the panel's sand. A hook let go on it fishes up its catch.
class Underwater_objects : public core::IOSimple {
  LUMO_COMPONENT(Underwater_objects, IOSimple, instantiateObj)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void SetGame(Vec3 localPosition);

  Ref<core::IObject> instantiateObj;
  Ref<Fishing_MiniGame> miniGame;
};

}  // namespace lumo::minigames
