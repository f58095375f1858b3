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
  LUMO_COMPONENT(PlayAnim, IObject, character, thumbNail)

 public:
  void Init() override { Start(GetAnimClip()); }
  bool OnTap(Vec2 worldPoint, int pointerId) override;
  Json ToJSON() override;
  void FromJSON(const Json& record) override;

  std::string animClip;  // empty until it is drawn

 private:
  Routine GetAnimClip();
  void DrawClip(const characters::AnimationSelector& catalogue);

  /// Whether the clip may be kept. A figure alone in its room keeps any.
  bool CheckClip() const;

  Ref<Animator> character;
  Ref<SpriteRenderer> thumbNail;
  std::string prevClip;  // of the last visit
};

}  // namespace lumo::library
