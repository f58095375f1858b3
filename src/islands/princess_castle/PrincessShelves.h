#pragma once

#include "core/surfaces/IEGroundSurface.h"

namespace lumo::princess_castle {

class IORotatingObj_Princess;

/// A castle shelf: it takes what is let go above its bottom and eases it onto its top, within most of its width, each
/// new thing a little in front of what is there.
class IEShelf_Princess : public core::IEGroundSurface {
  LUMO_COMPONENT(IEShelf_Princess, core::IEGroundSurface)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;

  virtual void HandleInteractee(core::IObject& interactee, float y);
  virtual float SetPlacementRange(float pos) const;
  virtual float SetZ(const Node& trans) const;
  virtual Ref<core::IObject> objectPresent() const { return iObject; }

  float placementRange = 1;  // the share of the half-width within which things stand

 protected:
  /// A glide from inside, a bounce from above.
  core::LerpFunction Easing(const core::IObject& interactee) const;

  Ref<core::IObject> iObject;  // what a subclass keeps track of
};

/// A table top: it takes anything, at a fixed height above its top, and lets what is let go against the wall pass by.
class IETableShelf_Princess : public IEShelf_Princess {
  LUMO_COMPONENT(IETableShelf_Princess, IEShelf_Princess)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
  bool OnHandleInteracteeFromTop(core::IObject& /*interactee*/, Vec2 /*raycastPoint*/) override { return false; }
  void HandleInteractee(core::IObject& interactee, float y) override;
  virtual float SetPosY(float x) const { return x; }
};

/// Stands a thing where it is let go and sets a turned one upright again, pouring out what it held.
class IEStand_Princess : public IETableShelf_Princess {
  LUMO_COMPONENT(IEStand_Princess, IETableShelf_Princess)

 public:
  void HandleInteractee(core::IObject& interactee, float y) override;
  virtual Routine Rotate(Ref<IORotatingObj_Princess> iORotatingObj);
};

/// Takes cups only.
class IECupStand_Princess : public IEStand_Princess {
  LUMO_COMPONENT(IECupStand_Princess, IEStand_Princess)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;
};

/// Takes knives only.
class IEKnifeBox_Princess : public IEStand_Princess {
  LUMO_COMPONENT(IEKnifeBox_Princess, IEStand_Princess)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;
};

/// Hangs spoons and ladles from its bar.
class IECutleryStand_Princess : public IEStand_Princess {
  LUMO_COMPONENT(IECutleryStand_Princess, IEStand_Princess)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;
  void HandleInteractee(core::IObject& interactee, float y) override;
};

/// Takes anything but a basket that is let go above its bottom.
class IEBasketContainer_Princess : public IETableShelf_Princess {
  LUMO_COMPONENT(IEBasketContainer_Princess, IETableShelf_Princess)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
};

/// Stands brushes, behind the holder's front; anything else stays where it is let go.
class IEBrushHolder_Princess : public IETableShelf_Princess {
  LUMO_COMPONENT(IEBrushHolder_Princess, IETableShelf_Princess)

 public:
  void Init() override;
  bool OnHandleInteractee(core::IObject& interactee) override;
};

/// Takes anything, in front of the drawer's back.
class IEDrawerShelf_Princess : public IETableShelf_Princess {
  LUMO_COMPONENT(IEDrawerShelf_Princess, IETableShelf_Princess)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;
};

/// Takes tissues only.
class IETissueBox_Princess : public IETableShelf_Princess {
  LUMO_COMPONENT(IETissueBox_Princess, IETableShelf_Princess)

 public:
  bool OnHandleInteractee(core::IObject& interactee) override;
};

/// The hook of the shower's handle: anything, over its whole width.
class IEShowerHandle_Princess : public IETableShelf_Princess {
  LUMO_COMPONENT(IEShowerHandle_Princess, IETableShelf_Princess)

 public:
  void Init() override { id = core::ID::SHOWERHANDLE; }
};

}  // namespace lumo::princess_castle
