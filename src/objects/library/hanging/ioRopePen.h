#pragma once

#include "core/entities/IObject.h"

namespace lumo::library {

/// A pen on a cord: it cannot be carried out of its area, and goes back to its place unless a hand takes it.
class ioRopePen : public core::IObject {
  LUMO_COMPONENT(ioRopePen, core::IObject, penArea)

 public:
  void Init() override;
  Vec3 OnPositionUpdate(Vec3 newPosition) override;
  void OnReleased() override;

 private:
  Ref<Collider> penArea;

  // Kept by what the pen first stood on, since furniture is moved about in a created room.
  Ref<Node> stand;
  Vec3 initPos{0};  // in the stand's space
};

}  // namespace lumo::library
