#pragma once

#include <vector>

#include "core/entities/IEntity.h"

namespace lumo::core {

/// The registered entities that a collider of the seeker touches, apart from the seeker's own parts. Front first; among
/// those at nearly one depth, the nearest first.
std::vector<Ref<IEntity>> EntitiesTouching(const IEntity& seeker, const Collider& probe);

}  // namespace lumo::core
