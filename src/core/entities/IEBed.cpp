/*
 * Takes a fitting character let go over an empty bed, moves it to the sleeping point and brings
 * the sheet in front. The bed stays taken until SetParent reports through OnChildRemoved that the
 * sleeper has left. In a portal's hospital bed, leaving also hands the character to the palette.
 */
#include "core/entities/IEBed.h"

#include "core/Utilities.h"
#include "core/entities/RestPoint.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"

namespace lumo::core {

namespace {

constexpr float kSheetGap = 0.02F;  // in front of the sleeper

}  // namespace

LUMO_DEFINE(IEBed);

void IEBed::Init() { id = ID::BED; }

bool IEBed::OnHandleInteractee(IObject& interactee) {
  const bool fits = interactee.id == ID::NEW_BORN_BABY_CHARACTER || (interactee.id == ID::CHARACTER && !isBabyOnly);
  if (currentCharacter || !fits || !IsLetGoOver(interactee, *this)) return false;

  const Ref<SleepPoint> anchor = interactee.Get<SleepPoint>();
  const Vec2 offset = anchor ? anchor->sleepPoint : Vec2(0);
  // The character's own offset is mirrored for a right-hand pillow: an offset of (0.5, 0.2) adds
  // (-0.5, -0.2) instead of (0.5, -0.2).
  Hold(interactee, sleepPoint + Vec3(rightOriented ? -offset.x : offset.x, -offset.y, 0));
  if (const Ref<Node> sheet = GetNode().Find("BedSheet")) {
    sheet->SetLocalPosition(WithZ(sheet->LocalPosition(), sleepPoint.z - kSheetGap));
  }
  currentCharacter = interactee;
  return true;
}

void IEBed::OnChildRemoved(IEntity& child) {
  if (currentCharacter != &child) return;
  // The field is emptied before the adoption, while the local reference still holds the leaver.
  const Ref<IObject> leaver = std::exchange(currentCharacter, nullptr);
  // Whoever arrived asleep has so far belonged to the portal.
  if (StandsInPortal() && iSystem->gameplay.palette) iSystem->gameplay.palette->Adopt(*leaver);
}

bool IEBed::StandsInPortal() const {
  const Ref<Node> above = GetNode().Parent();
  const Ref<IEntity> frame = parent || !above ? parent : above->GetInParents<IEntity>();
  return frame && frame->id == ID::HOSPITALBED && frame->parent && frame->parent->id == ID::PORTAL;
}

std::string IEBed::GetTemplateGuidForStaticObject() const {
  // A bed with a GUID of its own answers with none; otherwise the wrapper's is used, if there is
  // one.
  return templateGuid.empty() ? IEntity::GetTemplateGuidForStaticObject() : "";
}

}  // namespace lumo::core
