#pragma once

#include <string>

#include "core/entities/IObject.h"

namespace lumo {
class Renderer;
}

namespace lumo::characters {

namespace ID = core::ID;

/// Anyone who comes out of the drawer. The drawer saves them, never the room or a holder.
class PaletteObject : public core::IObject {
  LUMO_COMPONENT(PaletteObject, IObject, Category, InPalleteScaleFactor, shadow)

 public:
  void Init() override {}
  void InitInCreateMode() override;
  void IUpdate() override;
  void SetParent(const Ref<IEntity>& holder, const Ref<Node>& slot = nullptr) override;
  bool OnHandleInteractee(IObject& /*interactee*/) override { return !inPalette; }

  /// What is let go in front of this falls at its feet.
  bool OnObstructInteractee(IObject& interactee) override;

  void PlayPickSound() override { PlaySound("character pick up"); }
  void PlayGroundHitSound() override { PlaySound("character drop"); }
  core::SavedBy Keeper() const override { return core::SavedBy::Palette; }

  /// The key of this in the drawer's files.
  const std::string& PreferredGuid() const { return customizedGuid.empty() ? templateGuid : customizedGuid; }

  /// Where and how this stands in its room.
  virtual Json GetSceneStateData();
  virtual void PlaceInsideScene(const Json& node);

  /// Has the drawer store this one's state, and destroys it.
  virtual void UnloadObject();

  void ScaleInPalette() { SetLocalScale(Vec3(InPalleteScaleFactor)); }

  /// False on entering the drawer, true on leaving it. Does nothing without a hub.
  void EnableTouchCollider(bool enable);

  std::string Category;
  std::string customizedGuid;  // the name of its own file, if the child has designed it
  bool inPalette = false;
  float InPalleteScaleFactor = 0.6F;

 private:
  void SetDownPassengers();
  Routine ReturnTo(std::string holderName);

  Ref<Renderer> shadow;  // on the floor; optional
};

}  // namespace lumo::characters
