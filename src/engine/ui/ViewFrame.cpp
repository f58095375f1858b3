#include "engine/ui/ViewFrame.h"

#include "engine/render/Camera.h"
#include "engine/scene/Define.h"

namespace lumo {

LUMO_DEFINE(ViewFrame);

Rect ViewFrame::Box() const { return Rect::Around(Vec2(0), Get<Camera>()->View().Size()); }

}  // namespace lumo
