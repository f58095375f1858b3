#pragma once

#include <string>

#include "core/entities/IOSimple.h"

namespace lumo::characters {

class CharacterBehaviour;

/// One slot of what a character wears. Until Init it only knows which item is selected; from then on it wears it.
class WearableHandler {
 public:
  WearableHandler() = default;
  WearableHandler(const WearableHandler&) = default;
  WearableHandler& operator=(const WearableHandler&) = default;
  virtual ~WearableHandler() = default;

  virtual void Init(CharacterBehaviour& owner);

  /// Chooses the item by GUID; an unknown one empties the slot. Another item that was worn is destroyed.
  void Select(const std::string& guid);

  /// Puts the item on and pushes the old one off. False if it does not fit, or the character lacks this slot.
  bool Apply(core::IOSimple& item);

  /// The item has left the character.
  void OnRemoveExternally(const core::IEntity& item);

  /// {"guid": ...}
  virtual Json ToJSON() const;

  /// Without a "guid" the slot stays as it is.
  virtual void FromJSON(const Json& node);

  Ref<core::IOSimple> current;

 protected:
  /// Where the item goes. None when the character lacks this slot.
  virtual Ref<Node> Anchor() const = 0;
  virtual bool Fits(const core::IOSimple& item) const = 0;

  /// The item is the character's child already, but not yet `current`.
  virtual void PutOn(core::IOSimple& item) = 0;
  virtual void TakeOff(core::IOSimple& /*item*/) {}

  /// Makes way for a new item.
  virtual void Replace(core::IOSimple& old);

  /// Puts on a new copy, without a glide. False if there is none that fits.
  virtual bool Wear(const std::string& guid);

  /// The GUID of what is selected or worn; empty for nothing.
  virtual std::string Guid() const;

  static void Discard(core::IOSimple& item);

  Ref<CharacterBehaviour> character;  // from Init on

 private:
  std::string selectedGuid;
};

}  // namespace lumo::characters
