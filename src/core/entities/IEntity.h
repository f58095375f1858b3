#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ID.h"
#include "core/IFilter.h"
#include "engine/scene/Component.h"

namespace lumo {
class Sound;
}

namespace lumo::core {

class InteractiveSystem;
class IObject;

constexpr Layer kInteractableLayer{"Layer_Interactable"};
constexpr Layer kTouchableLayer{"Layer_Touchable"};

/// Anything in a room that takes part in play: it has a kind and a box, and may take what is dropped on it.
class IEntity : public Component {
  LUMO_COMPONENT(IEntity, Component, templateGuid, path, MergeId)

 public:
  static constexpr bool kNeedsCollider = true;

  /// The pointer id that stands for no pointer.
  static constexpr int EMPTY = -999;

  // Joining a room. An override of an engine hook calls its base.

  /// Sets `id` and fills `onReleaseFilter`. Runs once, when the entity first joins its hub.
  virtual void Init() = 0;

  /// One of these runs at every registration and change of mode.
  virtual void InitInCreateMode() {}
  virtual void InitInPlayMode() {}
  virtual void OnRegistered() {}
  virtual void OnUnRegistered() {}

  /// The per-frame step of an entity that another one drives.
  virtual void IEUpdate() {}

  /// Joins that hub; none leaves the present one.
  void SetISystem(const Ref<InteractiveSystem>& hub);

  /// Joins the hub that it lies under.
  void SetISystem();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Receiving

  /// An object was let go over this: take it (as a rule with Hold) and answer true, or refuse.
  virtual bool OnHandleInteractee(IObject& /*interactee*/) { return false; }

  /// Asked after a refusal. True ends the release and leaves the object as it is.
  virtual bool OnObstructInteractee(IObject& /*interactee*/) { return false; }

  /// For an entity of kind TRASH: something is carried over it. True makes this its hover partner.
  virtual bool OnHoverInteractee(IObject& /*interactee*/) { return false; }
  virtual void OnHoverInteracteeExit(IObject& /*interactee*/) {}

  // Holding

  /// Goes under the holder (under `slot`, if given), or directly into the room. The world pose stays.
  virtual void SetParent(const Ref<IEntity>& holder, const Ref<Node>& slot = nullptr);
  virtual void OnChildAttached(IEntity& /*child*/) {}

  /// Also called when the child is given to the same holder again.
  virtual void OnChildRemoved(IEntity& /*child*/) {}

  /// Becomes the object's parent and glides it to a point of this entity, or of `slot`.
  void Hold(IObject& object, Vec3 localPoint, const Ref<Node>& slot = nullptr);

  /// The objects that lie directly on this, or on `slot`, and are not hidden themselves.
  std::vector<Ref<IObject>> HeldObjects(const Ref<Node>& slot = nullptr) const;

  // Saving. A class declares in LUMO_COMPONENT what its record keeps: `saved` fields, the things that its `holds`
  // slots hold and the `parts` it is made of. The engine writes and reads those; ToJSON and FromJSON are left for what
  // a declaration cannot say.

  /// The whole record: ToJSON, then the saved fields and slots. Null for none.
  Json Record();

  /// Brings back what Record wrote: the saved fields, what the slots held, then FromJSON and OnRestored.
  void Restore(const Json& record);

  /// The start of the record, or null for none: for an object its name, GUID and pose. An override adds to its base's.
  virtual Json ToJSON() { return {}; }

  /// Reads what ToJSON added to its base's record.
  virtual void FromJSON(const Json& /*record*/) {}

  /// Before the saved fields are written: brings them up to date with what is shown.
  virtual void OnSaving() {}

  /// After the saved fields and slots are read: shows what they say.
  virtual void OnRestored() {}

  /// A thing that a slot held is back in its place (not for an offered slot), before OnRestored.
  virtual void OnSlotRestored(const SlotInfo& /*slot*/, IObject& /*thing*/) {}

  /// The GUID by which other records name this: that of the wrapper it is part of, else its own.
  virtual std::string GetTemplateGuidForStaticObject() const;

  /// Whether it has nothing left to finish before its room goes.
  virtual bool IsReadyToUnload() const { return true; }

  /// A held object's record. Null for none, a hidden one, one without a GUID, and whatever rooms never save, such as a
  /// character. Every holder writes what it holds through this or SaveChildren.
  static Json SaveChild(const Ref<IObject>& child);

  /// An array of the records of HeldObjects.
  Json SaveChildren(const Ref<Node>& slot = nullptr) const;

  /// Brings a saved object back as a child, just where it was. None when the record is null or unusable.
  Ref<IObject> RestoreChild(const Json& record, const Ref<Node>& slot = nullptr);

  /// Brings a saved object back through OnHandleInteractee, as if dropped here. If refused, it settles in the room.
  Ref<IObject> RetakeChild(const Json& record);

 private:
  Ref<IEntity> OwnPart(const SlotInfo& slot);
  Json WriteSlot(const SlotInfo& slot);
  void ReadSlot(const SlotInfo& slot, const Json& value);
  void ReadParts(Node& part, const Json& records);
  void TakeBack(const SlotInfo& slot, const Json& record, Node* part);

 public:
  // Place and size, in the world. The edges are those of the main collider.

  /// The collider of this entity's own object.
  Collider& MainCollider() const;
  int GetInstanceID() const;

  Vec3 Position() const { return GetNode().Position(); }
  Vec3 LocalPosition() const { return GetNode().LocalPosition(); }
  Rect Bounds() const;
  float Left() const { return Bounds().min.x; }
  float Right() const { return Bounds().max.x; }
  float Bottom() const { return Bounds().min.y; }
  float Top() const { return Bounds().max.y; }
  float Width() const { return Bounds().Width(); }
  float Height() const { return Bounds().Height(); }

  bool IsOverlapPoint(Vec2 worldPoint) const;
  virtual bool IsOverlapAABB(const IEntity& other) const;

  /// Where this would stand with its bottom edge at that height.
  virtual Vec3 PositionAfterSettingBottom(float bottomInWorld) const;

  // The room's services

  /// Plays once through the room's sound manager. An empty sound or key plays nothing.
  void PlaySound(const Sound& sound, float volume = 1) const;
  void PlaySound(std::string_view key, float volume = 1) const;

  /// A copy of any template, directly in the room, with its entities registered. It is not settled: see OnReleased.
  /// What a machine makes at a child's touch is the child's, and the room keeps it wherever it is left.
  template <class T>
  T& Spawn(const Template<T>& original, Vec3 position) const {
    return *SpawnNode(original.Guid(), position, true).template Get<T>();
  }

  /// The same for stock that a holder makes for itself at each visit, such as a belt's refills: the room does not keep
  /// it until a child picks it up.
  template <class T>
  T& SpawnStock(const Template<T>& original, Vec3 position) const {
    return *SpawnNode(original.Guid(), position, false).template Get<T>();
  }

  std::string templateGuid;  // of the template that this is a copy of; what has none is never saved by itself
  std::string path;
  int id = 0;  // the kind, from ID
  ID::MergeID MergeId = ID::MergeID::DEFAULT;
  IFilter onReleaseFilter;
  Ref<InteractiveSystem> iSystem;
  Ref<IEntity> parent;  // none: it lies directly in the room

 private:
  Node& SpawnNode(const std::string& guid, Vec3 position, bool isTheChilds) const;

  mutable Ref<Collider> mainCollider;
};

}  // namespace lumo::core
