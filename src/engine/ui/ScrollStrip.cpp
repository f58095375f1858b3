#include "engine/ui/ScrollStrip.h"

#include "engine/scene/Define.h"
#include "engine/ui/Canvas.h"

namespace lumo {
namespace {

constexpr float kDragThreshold = 0.35F;  // units
constexpr float kGlide = 0.94F;          // of a fling's speed, kept each frame
constexpr float kSpeedSmoothing = 0.5F;

}  // namespace

LUMO_DEFINE(ScrollStrip);

float ScrollStrip::MaxOffset() const {
  return content ? std::max(0.0F, Length(BoxOf(*content).value_or(Rect{})) - Length(Area())) : 0;
}

void ScrollStrip::ScrollTo(float newOffset) {
  offset = newOffset;
  speed = 0;
  Place();
}

bool ScrollStrip::IsScroll(Vec2 from, Vec2 to) const {
  return MaxOffset() > 0 && std::abs(Along(ToLocal(to) - ToLocal(from))) > kDragThreshold;
}

void ScrollStrip::OnPointerDown(const PointerEventData& event) {
  if (pointerId) return;
  pointerId = event.pointerId;
  grip = offset + Along(ToLocal(event.position));
  speed = 0;
  PointerArea::OnPointerDown(event);
}

void ScrollStrip::OnDrag(const PointerEventData& event) {
  if (pointerId != event.pointerId) return;
  offset = grip - Along(ToLocal(event.position));
  PointerArea::OnDrag(event);
}

void ScrollStrip::OnPointerUp(const PointerEventData& event) {
  if (pointerId != event.pointerId) return;
  pointerId.reset();
  PointerArea::OnPointerUp(event);
}

void ScrollStrip::OnCreate() { GetNode().GetOrAdd<Clip>(); }

void ScrollStrip::OnLateUpdate() {
  if (!pointerId) offset += std::exchange(speed, speed * kGlide);
  Place();
  if (pointerId) speed = Lerp(speed, offset - lastOffset, kSpeedSmoothing);
  lastOffset = offset;
}

void ScrollStrip::PutAlong(Node& child, float along) const {
  const Vec3 now = child.LocalPosition();
  const Vec3 place = vertical ? WithY(now, -along) : WithX(now, along);
  if (place != now) child.SetLocalPosition(place);
}

void ScrollStrip::Place() {
  if (!content) return;
  const float maxOffset = MaxOffset();
  offset = std::clamp(offset, 0.0F, maxOffset);
  const auto flushWithStart = [this](const Node& child) {
    return (Length(BoxOf(child).value_or(Rect{})) - Length(Area())) / 2;
  };
  PutAlong(*content, flushWithStart(*content) - offset);
  if (!thumb) return;
  thumb->SetActive(maxOffset > 0);
  PutAlong(*thumb, Lerp(flushWithStart(*thumb), -flushWithStart(*thumb), InverseLerp(0, maxOffset, offset)));
}

}  // namespace lumo
