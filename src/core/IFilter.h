#pragma once

#include <initializer_list>
#include <vector>

namespace lumo::core {

/// The kinds of entity that an object may hover over and be taken by.
class IFilter {
 public:
  void AddInteractors(std::initializer_list<int> ids);
  void RemoveInteractors(std::initializer_list<int> ids);
  void Reset() { interactors.clear(); }
  bool IsMatch(int id) const;
  bool IsEmpty() const { return interactors.empty(); }

 private:
  std::vector<int> interactors;
};

}  // namespace lumo::core
