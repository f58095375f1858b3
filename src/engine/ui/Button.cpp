/*
 * Turns a pointer's press, drag and release into a click, or hands the gesture to a scroll strip.
 * The press field remembers the one pointer that is followed from down to up, and other pointers
 * are ignored meanwhile. OnLateUpdate eases the scale to match that state and sets the paleness.
 */
#include "engine/ui/Button.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Define.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollStrip.h"

namespace lumo {
namespace {

constexpr float kSlack = 0.4F;          // units by which a small finger may slip off
constexpr float kSqueezeStep = 0.025F;  // of the scale, per frame

}  // namespace

LUMO_DEFINE(Button);

void Button::Click() {
  if (!interactable) return;
  Service<Audio>().Play(sound);
  OnClick();
  clicked.Raise();
  onClick();
}

void Button::OnPointerDown(const PointerEventData& event) {
  if (press) return;
  press = Press{event};
  if (interactable) SetSqueeze(pressedScale);
  PointerArea::OnPointerDown(event);
}

void Button::OnDrag(const PointerEventData& event) {
  if (!press || press->down.pointerId != event.pointerId) return;
  const Ref<ScrollStrip> strip = GetNode().GetInParents<ScrollStrip>();
  if (strip && !press->scrolled && strip->IsScroll(press->down.position, event.position)) {
    // The strip first gets the original down, so that it sees the whole gesture. From here on the
    // press stays a scroll, and lifting the finger no longer clicks.
    press->scrolled = strip;
    strip->OnPointerDown(press->down);
  }
  if (press->scrolled) press->scrolled->OnDrag(event);
  press->isOver = !press->scrolled && Reaches(event.position);
  PointerArea::OnDrag(event);
}

void Button::OnPointerUp(const PointerEventData& event) {
  if (!press || press->down.pointerId != event.pointerId) return;
  // Cleared before any listener runs, so that one that disables the button leaves OnDisable no
  // press to end again.
  const Ref<ScrollStrip> scrolled = std::exchange(press, std::nullopt)->scrolled;
  PointerArea::OnPointerUp(event);
  if (scrolled) return scrolled->OnPointerUp(event);
  if (Reaches(event.position)) Click();
}

void Button::OnDisable() {
  if (press && press->scrolled) press->scrolled->OnPointerUp(press->down);
  press.reset();
  SetSqueeze(1);
  PointerArea::OnDisable();
}

void Button::OnLateUpdate() {
  // Easing from 0.9 back to 1 takes about four frames, whereas OnPointerDown squeezes at once.
  SetSqueeze(MoveTowards(squeeze, press && press->isOver && interactable ? pressedScale : 1, kSqueezeStep));
  if (isPale != interactable) return;
  isPale = !interactable;
  GetNode().GetOrAdd<CanvasGroup>().alpha = isPale ? paleAlpha : 1;
}

bool Button::Reaches(Vec2 pixels) const {
  const Rect area = Area();
  // Dividing by the squeeze measures against the size at rest: at 0.9, an edge at 1.8 counts as 2,
  // and the slack makes it 2.4.
  return Rect{area.min / squeeze - kSlack, area.max / squeeze + kSlack}.Contains(ToLocal(pixels));
}

void Button::SetSqueeze(float factor) {
  if (factor == squeeze) return;
  // Whoever else has scaled the button meanwhile has the last word on its size at rest.
  if (GetNode().LocalScale() != restScale * squeeze) restScale = GetNode().LocalScale();
  squeeze = factor;
  GetNode().SetLocalScale(restScale * squeeze);
}

}  // namespace lumo
