#include "core/Yard.h"
#include "engine/scene/Define.h"
#include "engine/ui/Text.h"
#include "objects/library/locks/IOSecretCode.h"
#include "objects/town_services/bank/IOBigVault.h"
#include "objects/town_services/bank/IOKeyboard.h"

namespace lumo::services {
namespace {

/// Stands in for the code game that a vault pops up.
struct CodeGame : Component, ICodeGame {
  LUMO_COMPONENT(CodeGame, Component)

 public:
  void StartGame() override { ++starts; }
  Ref<IOBigVault> GameVault() const override { return vault; }

  Ref<IOBigVault> vault;
  int starts = 0;
};
LUMO_DEFINE(CodeGame);

/// Stands in for the game that a keypad reports to.
struct KeypadGame : Component, IVaultGame {
  LUMO_COMPONENT(KeypadGame, Component)

 public:
  void GameWin() override { ++wins; }

  int wins = 0;
};
LUMO_DEFINE(KeypadGame);

/// Joins the room once its fields are set, as a template's would be.
template <class T>
T& Build(const std::string& name, Vec3 position, const std::function<void(T&)>& set = nullptr) {
  Node& node = Node::Create(name, core::Yard::Hub().GetNode());
  node.SetPosition(position);
  node.Add<Collider>().SetSize(Vec2(2));
  T& entity = node.Add<T>();
  if (set) set(entity);
  entity.SetISystem();
  return entity;
}

struct VaultGames : core::Yard {
  Node& panel = Node::Create("Panel", Hub().GetNode());
  CodeGame& game = panel.Add<CodeGame>();
  IOBigVault& vault = Build<IOBigVault>("BigVault", {8, 0, 10}, [&](IOBigVault& door) {
    door.isStatic = true;
    door.rollingGame = panel;
  });

  VaultGames() { game.vault = vault; }

  float Scale() const { return panel.LocalScale().x; }
  void TapVault(float wait = 0.5F) {
    child.Tap(vault);
    child.Wait(wait);
  }
};

TEST_F(VaultGames, TheDoorPopsItsGameUpAndOpensWhenItIsWon) {
  EXPECT_FALSE(panel.IsActiveSelf());
  child.Tap(vault);
  child.Wait(0.05F);
  EXPECT_TRUE(panel.IsActiveSelf());
  EXPECT_GT(Scale(), 0);
  EXPECT_LT(Scale(), 0.9F);

  // A tap while it grows shrinks it away.
  child.Tap(vault);
  const float shrinking = Scale();
  child.Wait(0.02F);
  EXPECT_LT(Scale(), shrinking);
  child.Wait(0.5F);
  EXPECT_FALSE(panel.IsActiveSelf());
  EXPECT_EQ(Scale(), 0);

  TapVault();
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(game.starts, 2);
  vault.GameWin();
  EXPECT_FALSE(panel.IsActiveSelf());
  EXPECT_TRUE(vault.isOpen);
  EXPECT_FALSE(vault.isGameOn);

  // A tap on the open door only shuts it; the next pops the game up afresh.
  TapVault();
  EXPECT_FALSE(vault.isOpen);
  EXPECT_FALSE(panel.IsActiveSelf());
  TapVault();
  EXPECT_TRUE(panel.IsActiveSelf());
  EXPECT_EQ(game.starts, 3);

  vault.CloseGame();
  child.Wait(0.5F);
  EXPECT_FALSE(panel.IsActiveSelf());
  EXPECT_FALSE(vault.isGameOn);
}

struct Keypad : core::Yard {
  library::IOSecretCode& note = Build<library::IOSecretCode>("Note", {3, 0, 10});
  Node& game = Node::Create("Game", Hub().GetNode());
  KeypadGame& won = game.Add<KeypadGame>();
  Node& display = Node::Create("Display", Hub().GetNode());
  Text& entry = display.Add<Text>();
  IOKeyboard& keypad = Build<IOKeyboard>("Keypad", {12, 0, 10}, [&](IOKeyboard& pad) {
    pad.displaytext = entry;
    pad.minigame = game;
  });
  Node& enterKey = Node::Create("Enter", Hub().GetNode());
  Component& enter = enterKey.Add<Collider>();
  Text& key = Node::Create("Key", Hub().GetNode()).Add<Text>();

  Keypad() { note.code = 4271; }

  void Type(const std::string& digits) {
    if (entry.text == library::IKeypadPanel::kPlaceholder) entry.text.clear();
    for (const char digit : digits) {
      key.text = std::string(1, digit);
      keypad.Displaytext(key);
    }
  }
};

TEST_F(Keypad, OnlyTheNotesNumberWinsAndTheKeysWorkAgainEachTimeItIsShown) {
  EXPECT_EQ(entry.text, "Enter the code...");
  EXPECT_EQ(keypad.secretCode.Get(), &note);

  // The prompt itself, and one digit too many, are wrong.
  for (const std::string& typed : {std::string(), std::string("42715")}) {
    Type(typed);
    keypad.CheckCode(enter);
    EXPECT_EQ(entry.text, "Access denied") << typed;
    Type("9");
    EXPECT_EQ(entry.text, "Access denied");  // the keys wait for the check
    child.Wait(2.1F);
    EXPECT_EQ(entry.text, "");
  }

  Type("4271");
  keypad.CheckCode(enter);
  EXPECT_EQ(entry.text, "Access granted");
  EXPECT_FALSE(keypad.CheckCode(enter));  // a second check is not started
  child.Wait(2.1F);
  EXPECT_EQ(won.wins, 1);

  // Put away and shown again, it asks for the code and takes digits.
  keypad.GetNode().SetActive(false);
  keypad.GetNode().SetActive(true);
  EXPECT_EQ(entry.text, "Enter the code...");
  Type("4");
  EXPECT_EQ(entry.text, "4");

  // The same after a check that was cut short.
  keypad.CheckCode(enter);
  enterKey.SetActive(false);
  child.Wait(2.1F);
  keypad.GetNode().SetActive(false);
  keypad.GetNode().SetActive(true);
  Type("42");
  EXPECT_EQ(entry.text, "42");
  EXPECT_EQ(won.wins, 1);
}

}  // namespace
}  // namespace lumo::services
