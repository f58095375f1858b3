#pragma once

#include "objects/library/seats/IOChair.h"

namespace lumo::library {

class IOSewerDoor;

/// A seat that keeps a secret door open while somebody sits on it.
class IOChairToSecretDoor : public IOChair {
  LUMO_COMPONENT(IOChairToSecretDoor, IOChair, secretDoor)

 public:
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& removed) override;

 private:
  Ref<IOSewerDoor> secretDoor;
};

}  // namespace lumo::library
