#pragma once

#include <string>

#include "core/entities/IOSimpleTap.h"

namespace lumo {
class Button;
class Camera;
class ParticleSystem;
class Text;
}  // namespace lumo

namespace lumo::library {

class IOPhoto;

/// Takes portraits with a camera, and is told when each has been shown.
class IPhotoBooth {
 public:
  virtual ~IPhotoBooth() = default;
  virtual void photoTaken() = 0;
};

/// A toy camera: a tap opens its viewfinder, and the shutter prints what that frames. Its child "Canvas" holds the
/// shutter button, the count of photos left and the picture "quad". It plays "anim1" while open, else "anim0".
class IOCamera : public core::IOSimpleTap {
  LUMO_COMPONENT(IOCamera, IOSimpleTap, photo, focus, photoRestPoint)

 public:
  static constexpr int kPhotosPerRoom = 10;

  void Init() override;
  Ref<IObject> OnPointerDown(Vec2 /*worldPoint*/, int /*pointerId*/) override { return this; }
  Ref<IObject> OnPointerDrag(Vec2 worldPoint, int pointerId) override;
  void OnSelected() override;
  void OnReleased() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

  /// Takes, stores, prints and shows one photo. Whoever starts it keeps its handle in `screenshotCoroutine`.
  Routine TakeScreenshot();

  void DecreasePhotoCount() { SetPhotoCount(photoCount - 1); }
  void IncreasePhotoCount() { SetPhotoCount(photoCount + 1); }

  int photoCount = 0;  // photos left
  RoutineHandle screenshotCoroutine;
  Ref<ParticleSystem> particle;  // the flash
  Ref<IPhotoBooth> photoBooth;
  bool isChildCharacter = false;  // frames closer

 private:
  bool IsOpen() const { return focus->IsActiveSelf(); }
  void SetOpen(bool open);
  void PressShutter();
  void KeepViewfinderInSight();

  Routine CheckPhotoCountInScene();
  void SetPhotoCount(int count);

  std::string UnusedFileName() const;
  IOPhoto& GetPhoto(const std::string& file) const;
  Routine DisplayPhoto(Ref<IOPhoto> print);

  Template<IOPhoto> photo;
  Ref<Node> focus;         // the viewfinder, with a camera and a box
  Vec3 photoRestPoint{0};  // from the camera to a new photo

  Ref<Camera> cam;
  Ref<Collider> boxCollider2D;
  Ref<Button> button;
  Ref<Text> photoNumberText;
  Ref<Node> quad;
  Rect viewArea;  // the room's width by the view's height
};

/// Takes a photo at every tap, without a viewfinder and without counting. An animator plays "flash".
class IOSimpleCamera : public IOCamera {
  LUMO_COMPONENT(IOSimpleCamera, IOCamera, cameraClickSound)

 public:
  void Init() override;
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 private:
  Sound cameraClickSound;
};

}  // namespace lumo::library
