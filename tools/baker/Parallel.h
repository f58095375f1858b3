#pragma once

#include <cstddef>
#include <functional>

namespace lumo::baker {

/// Calls `work` with each index below `count`, on all cores. An exception reaches the caller once all have stopped.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace lumo::baker
