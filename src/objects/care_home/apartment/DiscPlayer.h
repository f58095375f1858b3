#pragma once

#include "core/entities/IOSimpleTap.h"
#include "engine/audio/AudioSource.h"

namespace lumo {
class AudioSource;
class Camera;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::apartment {

/// The projector's films.
enum class ClipID { One, Two };
LUMO_ENUM(ClipID, One, Two)

/// A screen that plays the films of the discs. The player finds one in the room, if the room has one.
class IFilmScreen {
 public:
  virtual ~IFilmScreen() = default;
  virtual void Init(Camera& camera) = 0;
  virtual void PlayVideo(ClipID clip) = 0;
  virtual void StopVideo() = 0;
};

/// A disc with a film on it, or with the disco.
class IODvd : public core::IOSimpleTap {
  LUMO_COMPONENT(IODvd, IOSimpleTap, clipID, isDiscoDisk)

 public:
  void Init() override;

  ClipID clipID = ClipID::One;
  bool isDiscoDisk = false;
  Ref<SpriteRenderer> dvdRenderer;
};

/// A disc player whose tray a tap opens and shuts. Shut on a film, it plays it on the room's screen; shut on the disco
/// disc, it lights the whole room in colours. It keeps its disc and whether its tray is open.
class IODvdPlayer : public core::IOSimpleTap {
  LUMO_COMPONENT(IODvdPlayer, IOSimpleTap, content, image, discoAnim, discoSheet, audioSource, OnDVDPlaced,
                 OnDVDInserted, holds(dvd, "child"))

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(core::IEntity& child) override;
  void OnSlotRestored(const SlotInfo& slot, core::IObject& thing) override;

  // For the tray's animations.
  void OnDVDPlaced(int isOutside);
  void OnDVDInserted();

  Routine StartDiscoLight();

  Ref<Node> content;  // where the disc lies
  Ref<Node> image;    // the player's own screen
  Ref<Animator> discoAnim;
  Ref<SpriteRenderer> discoSheet;  // its own, which it lays over the whole view
  Ref<AudioSource> audioSource;
  Ref<IODvd> dvd;
  Ref<SpriteRenderer> discoAlpha;
  IFilmScreen* projector = nullptr;

 private:
  void Hold(IODvd& disc);
  void SetDvdPresent(bool present) const;
  void EndDisco();

  RoutineHandle disco;
};

class IOTV;

/// A television whose picture steps on at each tap. What is let go above it is stood in front of it.
class IOTV : public core::IOSimpleTap {
  LUMO_COMPONENT(IOTV, IOSimpleTap, handleObstruct)

 public:
  void Init() override;
  bool OnObstructInteractee(core::IObject& interactee) override;

  bool handleObstruct = true;
};

/// Clicks, and steps its television on, at each tap: the one it names, else the nearest in the room.
class IOTVRemote : public core::IOSimple {
  LUMO_COMPONENT(IOTVRemote, IOSimple, tv)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void PlayPickSound() override {}

  Ref<IOTV> tv;

 private:
  Ref<IOTV> Television() const;
};

}  // namespace lumo::apartment
