#pragma once

#include <string>

#include "shell/SceneConfigHelper.h"
#include "shell/TapOnlyObject.h"

namespace lumo::characters {
class PaletteObject;
}

namespace lumo::shell {

/// Carries the characters inside it to another room, whose own portal brings them out.
class Portal : public TapOnlyObject {
  LUMO_COMPONENT(Portal, TapOnlyObject, sceneName, sceneID, islanName, bundleName)

 public:
  void Init() override { id = core::ID::PORTAL; }

  /// Leaves for `sceneName` with whoever is inside.
  virtual void OpenRandomScene();

  /// Receives a traveller while the room is being built. `node` is its record of place and posture.
  virtual void PortalOut(characters::PaletteObject& character, const Json& node);

  // The portal's own record, which travels with the characters.
  virtual void objToJSon() {}
  virtual void objFromJSon(const Json& /*node*/) {}

 protected:
  /// Moves every character inside from this room's records to those of the travellers.
  virtual void SaveTeleporter();

  /// The arrival of one traveller, which it leaves hidden.
  virtual Routine OnSceneLoad(Ref<characters::PaletteObject> character);

  /// Counts the character among those in this room.
  void Adopt(core::IObject& character) const;
  void AimCamera() const;

  std::string sceneName;
  std::string sceneID;
  IslandNames islanName = IslandNames::None;
  std::string bundleName = "Bundle_1";
};

}  // namespace lumo::shell
