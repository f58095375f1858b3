#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Template.h"
#include "shell/gift/GiftCalendar.h"
#include "shell/screens/UIScreen.h"

namespace lumo {
class Button;
class Image;
class Text;
}  // namespace lumo

namespace lumo::core {
class IInputSystem;
class InteractiveSystem;
class IObject;
}  // namespace lumo::core

namespace lumo::shell {

class HomeScreenPlayBtn;
class RewardList;

/// A week of gift boxes. Opening the day's box shows its gift, then carries the child to a room and drops it there.
class DailyRewardScreen : public UIScreen {
  LUMO_COMPONENT(DailyRewardScreen, UIScreen, rewardButton, dayText, giftImage, openGiftImage, backGround,
                 doubleRewardBtn, showTimer, rewardPanel, hours, minutes, seconds, chestRewardAnim, controller,
                 particleEffect, rewardList, adNotReadyPanel, adNotReadyPanelDescription, ProcessReward,
                 ProcessDoubleReward, DisablePanel)

 public:
  void Init() override;
  void UIUpdate() override;
  void OnEnter(const Ref<UIScreen>& prev) override;
  void OnExit(const Ref<UIScreen>& exit) override;

  void ProcessReward();

  /// Two gifts, for watching an advertisement.
  Routine ProcessDoubleReward();

  void DisablePanel() { adNotReadyPanel->SetActive(false); }

 private:
  using Gift = Template<core::IObject>;

  void ShowWeek();
  void CheckReadiness();
  void EnableButton();
  Routine Pulse(Ref<Image> card);
  void AllowClaims(bool allow);
  void ShowNotice(std::string text);
  Gift WeeklyReward() const;

  Routine Give(std::vector<Gift> gifts);
  Routine PlayRewardAnimation(std::vector<Gift> gifts);
  Routine PlaceGifts(std::vector<Gift> gifts);
  void RestoreInput();

  // One of each for every day of the week.
  std::vector<Ref<Button>> rewardButton;
  std::vector<Ref<Text>> dayText;
  std::vector<Ref<Image>> giftImage;
  std::vector<Ref<Node>> openGiftImage;

  Ref<Image> backGround;
  Ref<Button> doubleRewardBtn;
  Ref<Text> showTimer;
  Ref<Node> rewardPanel;
  // The wait between two claims on one day.
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  Template<> chestRewardAnim;
  Template<> controller;  // the chest of the week's last day
  Template<> particleEffect;
  Template<RewardList> rewardList;
  Ref<Node> adNotReadyPanel;
  Ref<Text> adNotReadyPanelDescription;

  std::optional<GiftCalendar> calendar;
  std::optional<double> countdown;  // seconds
  RoutineHandle pulse;
  RoutineHandle placing;
  Ref<Node> chest;
  Ref<HomeScreenPlayBtn> homeScreenPlayBtn;
  Ref<core::InteractiveSystem> iSystem;
  std::shared_ptr<core::IInputSystem> inputSetAside;
  bool isTakingTheGift = false;  // to the room it chose
};

}  // namespace lumo::shell
