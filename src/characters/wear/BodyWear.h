#pragma once

#include <string>

#include "characters/wear/Garment.h"
#include "shell/assets/CustomAssetManager.h"

namespace lumo::characters {

/// The figure that shows clothes while they are carried.
class Mannequin : public Component, public GarmentRenderers {
  LUMO_COMPONENT(Mannequin, Component, LUMO_GARMENT_PARTS)

 public:
  void SetBodyWear(const GarmentSprites& bodyWear) const { Show(bodyWear); }
};

/// A person's clothes. Those changed in the character creator get a GUID and a file of their own, and are saved with
/// their pictures, since the template alone would bring them back plain.
class BodyWear : public Garment, public shell::ICustomizable {
  LUMO_COMPONENT(BodyWear, Garment, isPregnantCloth, saved(customizedGuid, "customizedGuid"),
                 saved(customizedData, "customizedData"))

 public:
  void Init() override;
  void OnSelected() override;
  void OnReleased() override;
  void OnRestored() override;

  shell::CustomizableData GetCustomizableData() override;
  void SetCustomizableData(const std::string& guid, const Json& node) override;

  const std::string& PrefferedGuid() const { return customizedGuid.empty() ? templateGuid : customizedGuid; }

  /// Changes and records one part's picture. An unknown key changes nothing.
  void UpdateSprite(std::string_view key, const Sprite& sprite);

  bool isPregnantCloth = false;

 private:
  Json& CustomizedData();

  Ref<Mannequin> mannequin;
  std::string customizedGuid;
  Json customizedData;
};

/// Baby clothes that also go on hangers.
class BabyBodyWear : public BodyWear {
  LUMO_COMPONENT(BabyBodyWear, BodyWear)

 public:
  void Init() override;

  /// They would not fit the figure.
  void OnSelected() override { Garment::OnSelected(); }  // NOLINT(bugprone-parent-virtual-call)
};

}  // namespace lumo::characters
