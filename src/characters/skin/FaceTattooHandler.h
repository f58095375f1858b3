#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace lumo {
class SpriteMask;
class SpriteRenderer;
}  // namespace lumo

namespace lumo::characters {

/// Layers of face paint, in random colours and cut to the face's shape. They are not saved.
class FaceTattooHandler : public Component {
  LUMO_COMPONENT(FaceTattooHandler, Component, faceRenderer, spriteMask, tattooRenderer)

 public:
  void AddNewTattoo(const Sprite& sprite);

  /// Changes the newest layer, or adds the first.
  void ModifyLastTatto(const Sprite& sprite);

  /// Changes the fixed layer.
  void ApplyTattoo(const Sprite& sprite) const;

  void ClearAllTattoo();

  static Color GetRandomColor();

  void OnStart() override;

 private:
  static void ApplyRandomTattoo(SpriteRenderer& layer, const Sprite& sprite);

  Ref<SpriteRenderer> faceRenderer;
  Ref<SpriteMask> spriteMask;
  Ref<SpriteRenderer> tattooRenderer;

  std::vector<Ref<SpriteRenderer>> tattooRenderers;  // oldest first
};

}  // namespace lumo::characters
