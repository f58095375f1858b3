#pragma once

#include "characters/wear/WornItem.h"

namespace lumo::characters {

struct SkinData;

/// A piece of disguise that sticks on the feature that it imitates. Like an accessory, it is not saved there.
class FaceItem : public WornItem {
  LUMO_COMPONENT(FaceItem, WornItem)

 public:
  void Init() override { InitWorn(ID::HAIR_WEAR, Holdable::No); }
  bool OnHandleInteractor(IEntity& interactor) override;

 protected:
  virtual Ref<SpriteRenderer> FeatureOf(const SkinData& skin) const = 0;
};

class Eyes : public FaceItem {
  LUMO_COMPONENT(Eyes, FaceItem)

 private:
  Ref<SpriteRenderer> FeatureOf(const SkinData& skin) const override;
};

class Eyebrow : public FaceItem {
  LUMO_COMPONENT(Eyebrow, FaceItem)

 private:
  Ref<SpriteRenderer> FeatureOf(const SkinData& skin) const override;
};

class Nose : public FaceItem {
  LUMO_COMPONENT(Nose, FaceItem)

 private:
  Ref<SpriteRenderer> FeatureOf(const SkinData& skin) const override;
};

}  // namespace lumo::characters
