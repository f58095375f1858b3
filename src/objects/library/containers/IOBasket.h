#pragma once

#include "objects/library/containers/IOContainer.h"

namespace lumo::library {

/// The container that ordinary things go into; it can itself be put down anywhere.
class IOBasket : public IOContainer {
  LUMO_COMPONENT(IOBasket, IOContainer)

 public:
  void Init() override;

  /// Destroys what it holds.
  void RemoveChildren();
};

/// A basket only for the things that ask for a holder.
class IOHolder : public IOBasket {
  LUMO_COMPONENT(IOHolder, IOBasket)

 public:
  void Init() override;
};

/// A basket that neither falls from the wall nor stands on other furniture.
class IOShelf : public IOBasket {
  LUMO_COMPONENT(IOShelf, IOBasket)

 public:
  void Init() override;
};

}  // namespace lumo::library
