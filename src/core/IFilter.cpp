/*
 * Keeps a list in which no id occurs twice, since adding skips those already there; an empty list
 * matches nothing.
 */
#include "core/IFilter.h"

#include <algorithm>

namespace lumo::core {

void IFilter::AddInteractors(std::initializer_list<int> ids) {
  for (const int id : ids) {
    if (!IsMatch(id)) interactors.push_back(id);
  }
}

void IFilter::RemoveInteractors(std::initializer_list<int> ids) {
  for (const int id : ids) std::erase(interactors, id);
}

bool IFilter::IsMatch(int id) const { return std::ranges::find(interactors, id) != interactors.end(); }

}  // namespace lumo::core
