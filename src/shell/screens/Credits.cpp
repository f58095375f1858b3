/*
 * Builds all credits as one rich text label, drifts it upward while no finger is down, and wraps
 * it round the canvas. CreditsScroller turns a finger's movement into the same kind of shift.
 */
#include "shell/screens/Credits.h"

#include "engine/scene/Define.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/LocalizationManager.h"

namespace lumo::shell {
namespace {

constexpr float kDriftPerFrame = 0.01F;

}  // namespace

LUMO_DEFINE(Credits);
LUMO_DEFINE(CreditsScroller);

void Credits::OnStart() {
  Section section;
  section.AddTitle(title);
  for (const Category& category : categories) {
    section.BR().AddCategory(platform::Localized(category.id, category.heading));
    for (const std::string& name : category.names) section.AddName(name);
  }
  label = titleTemplate.Instantiate({.parent = GetNode()});
  label->text = section.ToString();
}

void Credits::OnUpdate() {
  if (Service<Input>().PointerCount() == 0) Move(kDriftPerFrame);

  const Rect view = GetNode().GetInParents<Canvas>()->Box();
  const Rect text = TransformRect(label->GetNode().Matrix(), label->LocalBounds());
  const float wayRound = text.Height() + view.Height();
  // Wraps once the text is wholly out of view. Text 30 high in a view 10 high jumps down by 40, so
  // its top edge reappears at or just above the view's bottom.
  if (text.min.y > view.max.y) Move(-wayRound);
  if (text.max.y < view.min.y) Move(wayRound);
}

void CreditsScroller::OnPointerDown(const PointerEventData& event) {
  // The first finger keeps control until it lifts; others are ignored.
  if (pId) return;
  pId = event.pointerId;
  start = ScreenToWorldOf(GetNode(), event.position).y;
}

void CreditsScroller::OnDrag(const PointerEventData& event) {
  if (pId != event.pointerId) return;
  const float y = ScreenToWorldOf(GetNode(), event.position).y;
  // Passes on the change since the last event and stores the new height in one go.
  credits->OnDrag(y - std::exchange(start, y));
}

void CreditsScroller::OnPointerUp(const PointerEventData& event) {
  if (pId == event.pointerId) pId.reset();
}

}  // namespace lumo::shell
