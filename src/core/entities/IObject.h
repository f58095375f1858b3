#pragma once

#include <string>
#include <vector>

#include "core/LerpFunction.h"
#include "core/entities/IEntity.h"

namespace lumo {
class SpriteRenderer;
}

namespace lumo::shell {
enum class IslandNames;
}

namespace lumo::core {

class WaterBody;

/// The depth at which a held object travels, in front of the whole room.
constexpr float DRAG_Z_ORDER = -45;

/// Who writes an object down when its room is left.
enum class SavedBy { Room, Palette, Nobody };

/// The effects that the water puts round a floating object.
struct WaterData {
  Ref<Node> foam;
  Ref<Node> wave;
};

/// An entity that the child can touch: it follows the finger, and offers itself to what it is let go over.
class IObject : public IEntity {
  LUMO_COMPONENT(IObject, IEntity, isWallMount, isStatic, canSink, waterHeightOffset, speedMultiplier)

 public:
  void OnCreate() override;
  void OnRegistered() override;
  void OnUnRegistered() override;

  /// The per-frame step. Without its base, an override does not follow the finger.
  virtual void IUpdate();  // NOLINT(bugprone-virtual-near-miss): a step of its own, beside the entity's

  /// Below 0 when this is the higher of the two, 0 when they are level. Objects settle in this order.
  virtual int CompareTo(const IObject& other) const;

  // Fingers. Whoever is answered owns the pointer; none offers it to what lies behind.

  virtual Ref<IObject> OnPointerDown(Vec2 worldPoint, int pointerId);
  virtual Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId);
  virtual Ref<IObject> OnPointerUp(Vec2 worldPoint, int pointerId);

  /// Comes after the pick-up and release of the same touch. False offers the tap to what lies behind.
  virtual bool OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) { return false; }

  /// The room scrolled under the finger that holds this.
  virtual void AutoScrolled();

  /// True uses up the Back key.
  virtual bool OnBackButton() { return false; }

  bool IsSelected() const { return draggingPointerId != EMPTY; }
  /// Asks for what a step of a thing at rest reads.
  void PrefetchForStep() const {
    __builtin_prefetch(this);
    __builtin_prefetch(&draggingPointerId);
    __builtin_prefetch(&parent);
  }

  // Being carried

  virtual void OnSelected();

  /// Every SetPosition passes through here and goes where it answers.
  virtual Vec3 OnPositionUpdate(Vec3 newPosition);
  virtual void OnMoved(Vec2 moveVector);

  /// True makes the entity the hover partner, which is offered the object first.
  virtual bool OnHoverEnter(IEntity& interactor);

  /// False ends the hover.
  virtual bool OnHover(IEntity& /*interactor*/) { return true; }
  virtual void OnHoverExit(IEntity& interactor);

  /// Settles on what lies under it, and failing that on the floor.
  virtual void OnReleased();

  /// What stays where it is let go (on the wall, in the air) comes up or down to within the room's height, or no finger
  /// could reach it again: the lift that keeps a carried thing clear of the finger can take it above the screen's top.
  void KeepWithinRoomHeight();

  /// Offers this to one entity.
  virtual bool OnHandleInteractor(IEntity& interactor) { return interactor.OnHandleInteractee(*this); }

  /// A release over just that entity, whatever its kind. Answers whether it took this.
  bool SettleOn(IEntity& interactor);

  /// Let go over a wall. A ball starts bouncing on that ground and answers true.
  virtual bool BounceOffWall(float /*ground*/, float /*zOrder*/) { return false; }

  /// The registered entities under this, front first; among those at nearly one depth, the nearest first.
  std::vector<Ref<IEntity>> GetCastedInteractors() const;

  virtual void PlayPickSound();
  virtual void PlayGroundHitSound();

  /// Thrown away. True if it sees to that itself; otherwise the trash hides it.
  virtual bool OnDump() { return false; }
  virtual void DestroySceneObject() { GetNode().Destroy(); }

  // Moving. One move or fall runs at a time, and picking the object up ends it.

  void SetPosition(Vec3 position) { GetNode().SetPosition(OnPositionUpdate(position)); }
  void SetLocalPosition(Vec3 position) { GetNode().SetLocalPosition(position); }

  /// Takes the depth at once and eases x and y. An inactive object is simply put there.
  void MoveTo(Vec3 worldPosition, LerpFunction lerpFunction = {});
  void MoveToLocal(Vec3 localPosition, LerpFunction lerpFunction = {});

  /// Brings the bottom edge to that height: a fall from afar, else a glide.
  void DropTo(float worldBottom, float zOrder);
  Routine FallFromAbove(Vec3 target);

  /// Falls during the first half, then hops one unit back and lands again.
  static float EaseOutSingleBounce(float start, float end, float progress);

  /// Vanishes, and after a while settles where it was made.
  virtual Routine ResetPosition(float timeToWait);

  /// Also ends a smooth scaling.
  void SetLocalScale(Vec3 scale);

  /// These two take a fifth of a second.
  void SetLocalScaleLerped(Vec3 scale);
  void SetLocalRotationLerped(Quat rotation);

  // Colliders: the children "TouchCollider" and "InteracteeCollider", copied from the main one unless authored.

  /// What a finger must hit.
  Collider& TouchCollider() const;

  /// What must overlap an entity for this to be over it.
  Collider& InteracteeCollider() const;
  int GetTouchableInstanceID() const;
  void ToggleAllColliders(bool enable);

  // Water

  void StartFloating(float bobHeight = 0.1F);
  void StopFloating() { floatRoutine.Stop(); }
  void SetWaterMaterial(Color tint);

  /// Out of the water: dry, upright and still again.
  void SetDefaultMaterial();

  // Saving

  /// Name, GUID and pose.
  Json ToJSON() override;
  virtual SavedBy Keeper() const { return SavedBy::Room; }

  /// Opens a room that no menu lists.
  void TriggerHiddenScene(shell::IslandNames island, const std::string& sceneName, const std::string& sceneID,
                          const std::string& bundleName);

  bool isStatic = false;     // takes fingers and taps, but is never picked up or settled
  bool isWallMount = false;  // stays on a wall when there is no surface below it
  bool canSink = false;
  bool isInsideWater = false;

  /// It came from a saved room, was picked up, or was made at a child's touch (IEntity::Spawn). Whatever holds it must
  /// keep it. A holder that takes it as stock, which it makes anew at each visit, clears this.
  bool belongsToChild = false;

  float waterHeightOffset = 0;  // from its position up to where the water line crosses it
  WaterData waterData;

  int draggingPointerId = EMPTY;
  Vec2 touchPoint{0};
  Vec2 offset{0};  // from the finger to the object
  Vec2 speed{0};
  Vec2 speedMultiplier{10};
  Vec2 prevPos{0};
  Vec2 currPos{0};
  Vec2 dragVector{0};  // the latest move
  Vec3 StartPosition{0};
  Ref<IEntity> hoverInteractor;
  RoutineHandle moveRoutine;

 private:
  enum class Space { World, Local };
  enum class Outcome { Refused, Taken, Combined, Obstructed };

  Outcome OfferTo(IEntity& entity);
  void LandLoose();
  bool SettleAmongEntities();
  void Report(Outcome outcome, const IEntity& entity) const;
  void UpdateHover();
  void FollowFinger();
  Routine Elevate();
  void StartMove(Vec3 target, LerpFunction lerpFunction, Space space);
  Routine Move(Vec3 target, LerpFunction lerpFunction, Space space);
  void Place(Vec3 position, Space space);

  Ref<WaterBody> Water() const;
  void UpdateInWater();
  void DragInWater(WaterBody& water);
  void TrailBubbles(Vec2 moveVector);
  Routine Float(float bobHeight);

  mutable Ref<Collider> touchCollider;
  mutable Ref<Collider> interacteeCollider;
  RoutineHandle liftRoutine;
  RoutineHandle localScaleRoutine;
  RoutineHandle localRotationRoutine;
  RoutineHandle floatRoutine;
  std::vector<Ref<SpriteRenderer>> wetSprites;
  Quat waterTilt = kNoRotation;
  float distanceToNextBubble = 0;  // squared
};

}  // namespace lumo::core
