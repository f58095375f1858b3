#pragma once

// The slots whose item stays in sight on the character, where the child can pull it off.

#include <vector>

#include "characters/slots/WearableHandler.h"

namespace lumo {
class SpriteRenderer;
}

namespace lumo::characters {

/// Which plaster slot is meant.
enum class PlasterPlace { None, Mouth, LeftHand, RightHand };

/// Glides a WornItem to a renderer of the rig and gives it that one's sorting order.
class AnchoredHandler : public WearableHandler {
 protected:
  virtual Ref<SpriteRenderer> AnchorRenderer() const = 0;

  Ref<Node> Anchor() const override;
  void PutOn(core::IOSimple& item) override;
  void TakeOff(core::IOSimple& item) override;
};

struct HeadWearHandler : AnchoredHandler {
  LUMO_RECORD(HeadWearHandler, headWear)

  Ref<SpriteRenderer> AnchorRenderer() const override { return headWear; }
  bool Fits(const core::IOSimple& item) const override;

  Ref<SpriteRenderer> headWear;
};

struct EyeWearHandler : AnchoredHandler {
  LUMO_RECORD(EyeWearHandler, eyeWear)

  Ref<SpriteRenderer> AnchorRenderer() const override { return eyeWear; }
  bool Fits(const core::IOSimple& item) const override;

  /// A lens frame's record keeps its lenses under "children", each with its side.
  Json ToJSON() const override;
  void FromJSON(const Json& node) override;

  Ref<SpriteRenderer> eyeWear;

 protected:
  void PutOn(core::IOSimple& item) override;

 private:
  /// Fits back the lenses of the record into the frame, once it is worn.
  void FitLenses(core::IOSimple& frame);

  Json lenses;  // the records still to fit
};

struct NeckWearHandler : AnchoredHandler {
  LUMO_RECORD(NeckWearHandler, neckWear)

  Ref<SpriteRenderer> AnchorRenderer() const override { return neckWear; }
  bool Fits(const core::IOSimple& item) const override;

  Ref<SpriteRenderer> neckWear;
};

struct SalineBandHandler : AnchoredHandler {
  LUMO_RECORD(SalineBandHandler, bandWear)

  Ref<SpriteRenderer> AnchorRenderer() const override { return bandWear; }
  bool Fits(const core::IOSimple& item) const override;

  Ref<SpriteRenderer> bandWear;
};

struct MaskWearHandler : AnchoredHandler {
  LUMO_RECORD(MaskWearHandler, maskWear)

  Ref<SpriteRenderer> AnchorRenderer() const override { return maskWear; }
  bool Fits(const core::IOSimple& item) const override;

  Ref<SpriteRenderer> maskWear;
};

struct PacifierHandler : AnchoredHandler {
  LUMO_RECORD(PacifierHandler, pacifier)

  Ref<SpriteRenderer> AnchorRenderer() const override { return pacifier; }
  bool Fits(const core::IOSimple& item) const override;

  Ref<SpriteRenderer> pacifier;
};

struct BandAidWearHandler : AnchoredHandler {
  LUMO_RECORD(BandAidWearHandler, bandAid)

  Ref<SpriteRenderer> AnchorRenderer() const override { return bandAid; }
  bool Fits(const core::IOSimple& item) const override;

  Ref<SpriteRenderer> bandAid;
};

/// Shows a plaster through pieces of the rig, in place of the plaster's own picture.
struct PlasterHandler : AnchoredHandler {
  LUMO_RECORD(PlasterHandler, plasterWear, plasterSprite)

  /// Shows or hides the pieces, faded, unless a plaster is worn.
  void Preview(bool shown) const;

  Ref<SpriteRenderer> AnchorRenderer() const override { return plasterWear; }
  bool Fits(const core::IOSimple& item) const override;
  void PutOn(core::IOSimple& item) override;
  void TakeOff(core::IOSimple& item) override;

  Ref<SpriteRenderer> plasterWear;
  std::vector<Ref<SpriteRenderer>> plasterSprite;
  PlasterPlace place = PlasterPlace::None;

 private:
  void ShowPieces(bool shown, float alpha) const;
};

/// For an IWaistWear, which places itself.
struct WaistWearHandler : WearableHandler {
  LUMO_RECORD(WaistWearHandler, waistTransform)

  Ref<Node> Anchor() const override { return waistTransform; }
  bool Fits(const core::IOSimple& item) const override;
  void PutOn(core::IOSimple& item) override;
  void TakeOff(core::IOSimple& item) override;

  Ref<Node> waistTransform;
};

}  // namespace lumo::characters
