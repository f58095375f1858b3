#pragma once

#include "core/systems/ISystemHandler.h"

namespace lumo::core {

/// Create mode: brings in the drawer of decorations, keeps the room's skins, and photographs the room on leaving.
class CreatorSystemHandler : public ISystemHandler {
 public:
  LUMO_RECORD(CreatorSystemHandler, sceneCreatorPaletteData, skinnedWall, skinnedFloor, trash, creatorSwitch)

  static constexpr int kThumbnailSide = 500;  // pixels

  Routine OnSceneLoaded(Json configData, Json sceneData) override;
  void OnSceneUnload(Json& data) override;
  void InitIEntity(IEntity& entity) override;
  void OnEnter() override;
  Routine OnExit() override;

  /// Takes Back to leave with a thumbnail, and swallows it while that goes on.
  bool OnBack();

  /// Turns the play/create switch.
  void ShowMode(bool isCreator) const;

  Template<> sceneCreatorPaletteData;
  Ref<IEntity> skinnedWall;
  Ref<IEntity> skinnedFloor;
  Ref<Node> trash;
  Ref<Node> creatorSwitch;
  bool IsActive = false;  // from loading until the thumbnail is taken, in either mode

 private:
  Routine CaptureThumbnailAndExit();

  RoutineHandle capture;
};

}  // namespace lumo::core
