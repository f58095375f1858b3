#pragma once

#include <string>

#include "shell/SceneConfigHelper.h"
#include "shell/TapOnlyObject.h"

namespace lumo::library {

/// The way into a room that no menu lists or, inside that room, the way back.
class HiddenScene : public shell::TapOnlyObject {
  LUMO_COMPONENT(HiddenScene, TapOnlyObject, sceneName, sceneID, bundleName, islandName, parentObj, isHiddenScene)

 public:
  void Init() override { isStatic = true; }
  bool OnTap(Vec2 worldPoint, int pointerId) override;

 protected:
  std::string sceneName;
  std::string sceneID;
  std::string bundleName = "Bundle_1";
  shell::IslandNames islandName = shell::IslandNames::None;
  bool isHiddenScene = false;  // this is the way back

 private:
  void RetunParentToOgState() const;

  Ref<Node> parentObj;  // what revealed this, and closes behind the child
};

/// An outline that opens the way when the one piece that fits is dropped on it.
class HiddenSilhouette : public HiddenScene {
  LUMO_COMPONENT(HiddenSilhouette, HiddenScene, puzzlePiece, emptySilhouette, filledSilhouette)

 public:
  void Init() override;
  bool OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) override { return false; }
  bool OnHandleInteractee(IObject& interactee) override;

 private:
  void ShowFilled(bool filled) const;
  Routine GoToHiddenScene();

  Ref<IObject> puzzlePiece;
  Ref<Node> emptySilhouette;
  Ref<Node> filledSilhouette;
};

}  // namespace lumo::library
