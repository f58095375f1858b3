#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace lumo::characters {

class CharacterBehaviour;

/// A character's funny changes of size and transparency. Each goes back to normal after `backToNormalTime` seconds, or
/// stays if that is 0. None of them is saved.
class CharacterWeirdBehaviour : public Component {
  LUMO_COMPONENT(CharacterWeirdBehaviour, Component)

 public:
  void Init(CharacterBehaviour& character);

  void ScaleHead(float x, float y, float backToNormalTime);
  void ScaleMouth(float x, float y, float backToNormalTime);
  void ScaleEntireCharacter(float x, float y, float backToNormalTime);
  void ScaleAnyTransform(const Ref<Node>& part, float x, float y, float backToNormalTime);
  void ScaleHands(const Ref<Node>& left, const Ref<Node>& right, float x, float y, float backToNormalTime);
  void ScaleLegs(const Ref<Node>& left, const Ref<Node>& right, float x, float y, float backToNormalTime);

  /// The character vanishes, then fades in up to this opacity.
  void TransparentCharacter(float alphaValue, float backToNormalTime);

 private:
  Routine ScaleTransform(Ref<Node> part, Vec2 size, float backToNormalTime);
  Routine ChangeAlpha(float alphaValue, float backToNormalTime);

  Ref<CharacterBehaviour> characterBehaviour;
  std::vector<std::pair<Ref<Node>, RoutineHandle>> scaleRoutines;  // one for each part of the body
  RoutineHandle alphaRoutine;
};

}  // namespace lumo::characters
