#pragma once

#include <vector>

#include "core/entities/IObject.h"

namespace lumo::library {

/// Sends objects over to another hub of the same scene.
class IOSceneSwitch : public core::IObject {
  LUMO_COMPONENT(IOSceneSwitch, IObject, targetScene, spawnPoint, Switch)

 public:
  void Init() override { isStatic = true; }

  /// Queues the object for the next Switch.
  void SendParcel(IObject& parcel) { parcels.emplace_back(parcel); }
  void Switch();

  Ref<core::InteractiveSystem> targetScene;
  Ref<Node> spawnPoint;

 private:
  void Deliver(IObject& parcel) const;

  std::vector<Ref<IObject>> parcels;
};

}  // namespace lumo::library
