#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"
#include "play/Game.h"

namespace lumo::core {
class InteractiveSystem;
class IObject;
}  // namespace lumo::core

namespace lumo::play {

/// Looks at the game after every step, without changing it, and throws PlayError at anything lost, doubled or stuck.
///
/// What the child must find again is what the game itself counts as the child's (see IObject::belongsToChild). Watching
/// closely, it also counts whatever a child's touch brought into being, whether the game counts it so or not: a thing
/// that turns up, while the room is played, in the keeping of something that a finger was on a moment before (a drink
/// in a dispenser's tray, a toy in the egg it hatched from). What a holder makes for itself, with no finger on it, is
/// its stock and may be made anew on the next visit instead.
class Watchman final : public Game::Observer {
 public:
  enum class Counting {
    AsTheGame,            // what the game counts as the child's
    AlsoWhatTouchesMake,  // and what a touch made, whatever the game says
  };

  explicit Watchman(Game& game, Counting counting = Counting::AsTheGame);
  Watchman(const Watchman&) = delete;
  Watchman& operator=(const Watchman&) = delete;
  ~Watchman() override;

  void OnFrame() override;
  void AfterClose() override;

 private:
  /// What lies in a room, counted by GUID.
  struct Inventory {
    std::map<std::string, int> all;
    std::map<std::string, int> owned;                      // of those, what must be kept: not stock
    std::map<std::string, std::set<std::string>> bearers;  // the characters that wear or hold one, by their name
  };

  /// Who is in a room, with what is in their hands.
  using Company = std::map<std::string, std::multiset<std::string>>;

  /// Such as "Tom holds Teddy and a thing with no GUID; Ann holds nothing".
  static std::string Describe(const Company& company);

  Inventory TakeInventory(const core::InteractiveSystem& hub) const;
  Company CompanyIn(const core::InteractiveSystem& hub) const;
  static std::set<std::string> TravellersIn(const core::InteractiveSystem& hub);
  bool IsChilds(const core::IObject& object) const;
  void NoteWhatTheRoomBuilds(const core::InteractiveSystem& hub);
  bool IsBuiltByTheRoom(const core::IObject& object) const;
  void FollowRoom();
  void Enter(const Ref<core::InteractiveSystem>& hub);
  void NoteTouches();
  void NoteWhatIsMade();
  void CompareThingsWithLastVisit(const core::InteractiveSystem& hub) const;
  void CompareCompanyWithLastVisit(const core::InteractiveSystem& hub) const;
  void CheckNothingIsStuck();
  void CheckCharacters();

  /// Fails once the trouble has gone on for that long.
  void Bear(const std::string& trouble, float seconds);

  Game& game;
  Counting counting;
  Ref<core::InteractiveSystem> entered;
  Ref<core::InteractiveSystem> restored;    // the last room whose things were compared with what it was left with
  std::map<std::string, Inventory> asLeft;  // by scene id
  std::string lastLeft;
  std::optional<Company> company;    // none while something is in the air, and so may yet go anywhere
  std::set<std::string> travellers;  // in a portal at the same moment, and so may come out of any
  struct Touch {
    Ref<core::IObject> object;
    int frame;  // the last in which a finger was on it
  };
  std::unordered_map<const core::IObject*, Touch> touched;
  std::unordered_map<const core::IObject*, Ref<core::IObject>> known;           // what the room held at the last check
  std::unordered_map<const core::IObject*, Ref<core::IObject>> made;            // by a touch, in this visit
  std::unordered_map<const core::IObject*, Ref<core::IObject>> builtByTheRoom;  // parts with no GUID, from its file
  int checks = 0;
  std::map<std::string, int> troubleSince;  // in checks
  std::set<std::string> troubleNow;
};

}  // namespace lumo::play
