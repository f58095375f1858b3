/*
 * Gives hover tools the targets they can be released on, their sounds and a shared way to end
 * running work.
 */
#include "objects/library/paint/HoverTool.h"

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"

namespace lumo::library {

using namespace core;

LUMO_DEFINE(HoverTool);

void HoverTool::Init() {
  onReleaseFilter.AddInteractors({ID::DELETE, ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::CHARACTER_HAND,
                                  ID::BOUNDARIES, ID::BASKET, ID::CHAIR, ID::DUSTBIN, ID::CONVEYOR_BELT, ID::GIFTPAPER,
                                  ID::GAP, ID::TRASH});
  pickSound = SoundManager::GetAudioKey(pickSound, "book impact");
  dropSound = SoundManager::GetAudioKey(dropSound, "light object drop impact");
}

void HoverTool::StopWork(RoutineHandle& work) const {
  // Tools may call this every idle frame; without the early return each call would silence the
  // room's other sounds.
  if (!work) return;
  work.Stop();
  iSystem->Audio->Stop();
}

}  // namespace lumo::library
