#pragma once

#include "engine/routines/Routine.h"

namespace lumo::characters {

class CharacterBehaviour;

/// Tucks a character's hair away under what covers its head, and lets it out again.
class HairCover {
 public:
  enum class Hair { Fore, All };

  explicit HairCover(Hair covered) : covered(covered) {}

  /// After a moment the hair shrinks and is hidden.
  void Cover(CharacterBehaviour& wearer);

  /// Also stops the shrinking.
  void Uncover(CharacterBehaviour& wearer);

 private:
  Hair covered;
  RoutineHandle routine;
};

}  // namespace lumo::characters
