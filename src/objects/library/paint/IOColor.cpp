#include "objects/library/paint/IOColor.h"

#include "core/systems/InteractiveSystem.h"
#include "engine/scene/Define.h"

namespace lumo::library {

using namespace core;

LUMO_DEFINE(IOColor);

void IOColor::Init() {
  isStatic = true;
  id = ID::COLOR;
  Show(false);
}

bool IOColor::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  const Ref<PaintSpray> spray = iOColorSpray ? iOColorSpray->Get<PaintSpray>() : nullptr;
  if (!spray) return false;
  PlaySound(tapSound);
  if (isChosen) {
    spray->RemoveColor();
    Show(false);
  } else {
    // The spray unmarks the swatch that it had before, which may be this one.
    spray->ColorChangeTo(colour, *this);
    Choose();
  }
  return true;
}

/// The spray knows nothing of a swatch chosen at an earlier visit, so all its swatches are asked.
void IOColor::Choose() {
  for (const Ref<IObject>& object : iSystem->Objects()) {
    const Ref<IOColor> swatch = object.As<IOColor>();
    if (swatch && swatch->iOColorSpray == iOColorSpray) swatch->StateChange();
  }
  Show(true);
}

void IOColor::Show(bool chosen) {
  isChosen = chosen;
  if (clrSprite) clrSprite->SetActive(chosen);
}

}  // namespace lumo::library
