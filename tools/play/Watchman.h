#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/scene/Ref.h"
#include "play/Game.h"

namespace lumo::core {
class InteractiveSystem;
}

namespace lumo::play {

/// Looks at the game after every step, without changing it, and throws PlayError at anything lost, doubled or stuck.
class Watchman final : public Game::Observer {
 public:
  explicit Watchman(Game& game);
  Watchman(const Watchman&) = delete;
  Watchman& operator=(const Watchman&) = delete;
  ~Watchman() override;

  void OnFrame() override;
  void AfterClose() override;

 private:
  /// What lies in a room, counted by GUID.
  struct Inventory {
    std::map<std::string, int> all;
    std::map<std::string, int> owned;  // of those, what must be kept: not stock
  };

  /// Who is in a room, with what is in their hands.
  using Company = std::map<std::string, std::multiset<std::string>>;

  static Inventory TakeInventory(const core::InteractiveSystem& hub);
  static Company CompanyIn(const core::InteractiveSystem& hub);
  void FollowRoom();
  void CompareWithLastVisit(const core::InteractiveSystem& hub) const;
  void CheckNothingIsStuck();
  void CheckCharacters();

  /// Fails once the trouble has gone on for that long.
  void Bear(const std::string& trouble, float seconds);

  Game& game;
  Ref<core::InteractiveSystem> entered;
  std::map<std::string, Inventory> asLeft;  // by scene id
  std::string lastLeft;
  std::optional<Company> company;  // none while something is in the air, and so may yet go anywhere
  int checks = 0;
  std::map<std::string, int> troubleSince;  // in checks
  std::set<std::string> troubleNow;
};

}  // namespace lumo::play
