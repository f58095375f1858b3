#pragma once

#include <vector>

#include "core/entities/IOSimpleTap.h"
#include "core/sound/AudioObject.h"

namespace lumo {
class AudioSource;
class ParticleSystem;
}  // namespace lumo

namespace lumo::characters {
class BodyWear;
}

namespace lumo::library {
class IOBasket;
}

namespace lumo::services {

/// A parcel: it holds the goods packed into it out of sight, and a tap bursts it open and gives them back.
class PackedBox : public core::IOSimple {
  LUMO_COMPONENT(PackedBox, IOSimple, inside, poof, sound, holds(inside, "children"))

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;

  /// Takes a thing in, out of sight.
  void Pack(IObject& good);

  Routine DestroyingtheObject();

  Ref<Node> inside;  // hidden: what lies here is packed
  Ref<ParticleSystem> poof;
  Sound sound;  // of the burst
  std::vector<Ref<IObject>> packeditems;

 private:
  bool burst = false;
};

/// The packing table: a tap wraps whatever lies in its tray into a parcel, which waits on the table to be taken.
class BoxPacking : public core::IOSimple {
  LUMO_COMPONENT(BoxPacking, IOSimple, items, box, boxpos, poof, packingsound, holds(boxpos, "parcel"))

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnChildRemoved(IEntity& child) override;
  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;

  Ref<library::IOBasket> items;  // the tray
  Template<PackedBox> box;
  Ref<Node> boxpos;  // where the parcel is made
  Ref<ParticleSystem> poof;
  Sound packingsound;
  std::vector<Ref<IObject>> tobepackeditems;
  Ref<PackedBox> instantiatedbox;

 private:
  void ShowTray(bool shown) const;
};

/// A cardboard box whose lid a tap opens and shuts: its contents show only while it is open.
class IOFilledBox : public core::IOSimpleTap {
  LUMO_COMPONENT(IOFilledBox, IOSimpleTap, basket, inside, holds(inside, "contents"))

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnRestored() override;

  Ref<library::IOBasket> basket;  // the contents
  Ref<Node> inside;               // where they lie in it
};

/// The delivery truck. When the child has unloaded every box, it drives off and comes back with new ones, a few times
/// a visit.
class IOTruck_Loading : public core::IObject {
  LUMO_COMPONENT(IOTruck_Loading, IObject, slots, cargo, boxes, anim, hornsound, PlayHorn, saved(stocked),
                 holds(cargo, "boxes"))

 public:
  void Init() override;
  void IUpdate() override;
  /// A box put back on it stands in a free slot.
  bool OnHandleInteractee(IObject& interactee) override;
  /// Left on its drive, it is kept where it set off from, and drives again from there on the child's return.
  void OnSaving() override;

  Routine ReLoadingthetruck();
  /// Fills every slot with a new box, once a reload.
  void Loading();
  void PlayHorn();

  std::vector<Ref<Node>> slots;  // where the boxes stand
  Ref<Node> cargo;               // what the boxes lie on
  std::vector<Template<IOFilledBox>> boxes;
  Ref<Animator> anim;
  Sound hornsound;
  bool loaded = true;
  int thrice = 2;  // reloads left, less one
  int i = 0;       // loads made in this reload
  Ref<IOFilledBox> instantiatedbox;
  bool stocked = false;  // it has had its first boxes

 private:
  void FillSlots();

  RoutineHandle reloading;
  Vec3 home{0};  // where the present drive set off from
};

/// A ball of thread of one colour, for the sewing machine.
class Thread_Balls : public core::IOSimple {
  LUMO_COMPONENT(Thread_Balls, IOSimple, colornumber)

 public:
  void Init() override;

  int colornumber = 0;  // of the garment it makes
};

/// A sewing machine: a ball of thread put on it is sewn into a garment of the thread's colour.
class Sewing_Machine : public core::IOSimple {
  LUMO_COMPONENT(Sewing_Machine, IOSimple, thread_slot, cloth_slot, clothes, poof, gamesound,
                 holds(thread_slot, "thread"))

 public:
  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  void IUpdate() override;

  Routine SewedCloth(Ref<Thread_Balls> ball);
  void MinigameSound();

  Ref<Node> thread_slot;
  Ref<Node> cloth_slot;
  std::vector<Template<characters::BodyWear>> clothes;  // by thread colour
  Ref<ParticleSystem> poof;
  core::AudioObject gamesound;
  Ref<Thread_Balls> thread;
  Ref<characters::BodyWear> instantiatedcloth;

 private:
  void Sew(Thread_Balls& ball);

  Ref<AudioSource> source;
  RoutineHandle sewing;
};

}  // namespace lumo::services
