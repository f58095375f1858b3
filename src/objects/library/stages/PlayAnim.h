#pragma once

#include <string>

#include "core/entities/IObject.h"

namespace lumo {
class SpriteRenderer;
}  // namespace lumo

namespace lumo::characters {
class AnimationSelector;
}  // namespace lumo::characters

namespace lumo::library {

/// A figure that performs a special animation when tapped: at each visit another, and never a neighbour's.
class PlayAnim : public core::IObject {
  LUMO_COMPONENT(PlayAnim, IObject, character, thumbNail, saved(prevClip, "prevClip"))

 public:
  void Init() override { Start(GetAnimClip()); }
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  void OnSaving() override { prevClip = animClip; }

  std::string animClip;  // empty until it is drawn

 private:
  Routine GetAnimClip();
  void DrawClip(const characters::AnimationSelector& catalogue);

  /// Whether the clip may be kept. A figure alone in its room keeps any.
  bool CheckClip() const;

  Ref<Animator> character;
  Ref<SpriteRenderer> thumbNail;
  std::string prevClip;  // of the last visit; saved as this one's
};

}  // namespace lumo::library
