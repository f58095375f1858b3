#pragma once

#include "characters/wear/WornItem.h"

namespace lumo::characters {

/// Glasses. They can also be held.
class EyeWear : public WornItem {
  LUMO_COMPONENT(EyeWear, WornItem, is3Dgoggle, AlphaSprite)

 public:
  void Init() override { InitWorn(ID::EYE_WEAR, Holdable::Yes); }
  void OnTakenOff(CharacterBehaviour& wearer) override;

  /// 3D goggles flash the screen red, green and blue for a while; other glasses do nothing.
  void Start3DGoggleEffect();

 private:
  bool is3Dgoggle = false;
  Sprite AlphaSprite;  // what is flashed

  RoutineHandle goggleEffect;
};

/// Glasses that play "anim1" while they are worn and "anim0" otherwise.
class AnimatedEyeWear : public EyeWear {
  LUMO_COMPONENT(AnimatedEyeWear, EyeWear)

 public:
  void SetParent(const Ref<IEntity>& holder, const Ref<Node>& slot = nullptr) override;
  void OnRegistered() override;

 protected:
  virtual void ShowWorn(bool worn);

 private:
  void Refresh() { ShowWorn(Wearer() || (parent && parent->id == ID::PET)); }
};

/// Animated glasses with one picture for lying about and another for being worn.
class IOSpecialEyewear : public AnimatedEyeWear {
  LUMO_COMPONENT(IOSpecialEyewear, AnimatedEyeWear, spriteRenderer, placedSprite, appliedSprite)

 private:
  void ShowWorn(bool worn) override;

  Ref<SpriteRenderer> spriteRenderer;  // by default its first
  Sprite placedSprite, appliedSprite;
};

/// Coloured glasses: while somebody in the room wears them, they tint the room's overlay.
class IOAnimated_eyewear : public EyeWear {
  LUMO_COMPONENT(IOAnimated_eyewear, EyeWear, eyewearcolor)

 public:
  void Init() override;
  void IUpdate() override;
  void OnDisable() override;

 private:
  void ChangeColor();
  void OriginalAlpha();

  Color eyewearcolor = kWhite;

  Ref<SpriteRenderer> overlay;  // none in a room without one
  bool isTinting = false;
};

/// A frame into which lenses fit themselves while it is worn.
class IOLensEyewear : public EyeWear {
  LUMO_COMPONENT(IOLensEyewear, EyeWear, leftlenposition, rightlenposition)

 public:
  void Init() override { InitWorn(ID::LENS_EYEWEAR, Holdable::Yes); }
  void OnChildRemoved(IEntity& child) override;

  /// Whether it is on a character.
  bool Ischild() const;

  Vec3 leftlenposition{0}, rightlenposition{0};  // from the frame
  bool leftside = false, rightside = false;      // whether a lens is there
};

}  // namespace lumo::characters
