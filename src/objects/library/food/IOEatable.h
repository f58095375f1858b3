#pragma once

#include "core/entities/IOSimple.h"

namespace lumo::library {

/// Something that people and animals eat.
class IOEatable : public core::IOSimple {
  LUMO_COMPONENT(IOEatable, IOSimple)

 public:
  void Init() override;

  /// A mouth gets the first offer.
  bool OnHoverEnter(IEntity& interactor) override;

  virtual void OnConsume() { GetNode().SetActive(false); }
};

}  // namespace lumo::library
