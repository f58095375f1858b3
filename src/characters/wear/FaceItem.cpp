/*
 * Sticks a false eye, eyebrow or nose on the matching feature of the character it is dropped on.
 * OnHandleInteractor asks the subclass's FeatureOf for the renderer of that feature and has the
 * character hold the piece at its node.
 */
#include "characters/wear/FaceItem.h"

#include "characters/CharacterBehaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"

namespace lumo::characters {
namespace {

constexpr Vec3 kInFrontOfFace{0, 0, -0.05F};  // so that a finger finds it before the character

}  // namespace

LUMO_DEFINE(FaceItem);
LUMO_DEFINE(Eyes);
LUMO_DEFINE(Eyebrow);
LUMO_DEFINE(Nose);

bool FaceItem::OnHandleInteractor(IEntity& interactor) {
  const Ref<CharacterBehaviour> character = interactor.As<CharacterBehaviour>();
  // Stays null for anything but a character, for one in the drawer and for a face without this
  // feature. All three fall back to what other worn items do.
  const Ref<SpriteRenderer> feature = character && !character->inPalette ? FeatureOf(character->skinData) : nullptr;
  if (!feature) return WornItem::OnHandleInteractor(interactor);
  character->Hold(*this, kInFrontOfFace, feature->GetNode());
  // The scale is relative to the feature's node, so the piece takes on the size of the face.
  SetLocalScaleLerped(Vec3(1));
  return true;
}

Ref<SpriteRenderer> Eyes::FeatureOf(const SkinData& skin) const { return skin.eyeHandler.eyeBall; }

Ref<SpriteRenderer> Eyebrow::FeatureOf(const SkinData& skin) const { return skin.eyebrowHandler.eyebrow; }

Ref<SpriteRenderer> Nose::FeatureOf(const SkinData& skin) const { return skin.noseHandler.nose; }

}  // namespace lumo::characters
