/*
 * Shows the week's boxes, counts down to the next gift and, on a claim, plays the chest and drops
 * the gift in a room. Init reads the calendar and either starts the countdown, which UIUpdate runs
 * down, or enables the day's button. Both kinds of claim lead to Give, which awaits the chest
 * animation, the loading of the room and PlaceGifts in turn. The claim is recorded after the last
 * gift has landed, so one that is cut short can be made again. OnExit undoes what a claim may have
 * left behind, at whatever step it stopped.
 */
#include "shell/gift/DailyRewardScreen.h"

#include "core/systems/IInputSystem.h"
#include "core/systems/IOScrollingObject.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Http.h"
#include "engine/system/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/PluginManager.h"
#include "platform/ads/AdManager.h"
#include "shell/Destination.h"
#include "shell/GameManager_2.h"
#include "shell/SceneBuilder.h"
#include "shell/gift/RewardList.h"
#include "shell/screens/HomeScreenPlayBtn.h"
#include "shell/screens/ScreenManager.h"

namespace lumo::shell {
namespace {

constexpr const char* kAdPlacement = "Character";

// From the card's bottom left and top right corners to those of a gift that is ready.
constexpr Rect kReadyInsets{{0.9F, 1.4F}, {-0.9F, -0.7F}};
// These take 5.2 off the card's width and 2.15 off its height, so the last day's card must be
// larger than that.
constexpr Rect kReadyWeeklyInsets{{2.6F, 1.3F}, {-2.6F, -0.85F}};
constexpr float kPulseGrowth = 0.2F;
constexpr float kDoubleButtonHeight = 0.6F;  // above the card's bottom edge

constexpr float kFadeInSpeed = 1.2F;  // of full opacity, per second
constexpr float kLandingMargin = 10;  // from the room's ends
constexpr float kLandingY = -2;
constexpr float kLandingZ = -15;

// Reads the picture from the template itself, without making a copy. The template must have a
// SpriteRenderer in its tree.
Sprite PictureOf(const Template<core::IObject>& gift) {
  return gift->GetNode().GetInChildren<SpriteRenderer>(Search::All)->sprite;
}

platform::AdManager& Ads() { return *platform::PluginManager::Instance()->adManager; }

}  // namespace

LUMO_DEFINE(DailyRewardScreen);

void DailyRewardScreen::Init() {
  GetNode().SetActive(true);
  // The calendar takes its limits from these lists, so its day and week can serve as indexes into
  // them.
  calendar.emplace(static_cast<int>(rewardButton.size()), static_cast<int>(rewardList->weeklyRewardList.size()),
                   static_cast<int>(rewardList->rewardItems.size()));
  homeScreenPlayBtn = FindOfType<HomeScreenPlayBtn>();
  // ShowWeek disables every box and hides the double button, so it has to run before
  // CheckReadiness, which may enable them again.
  ShowWeek();
  CheckReadiness();
  Ads().LoadRewardedAd(kAdPlacement);
}

void DailyRewardScreen::OnEnter(const Ref<UIScreen>& /*prev*/) {
  if (homeScreenPlayBtn) homeScreenPlayBtn->ShowControls(false);
}

void DailyRewardScreen::OnExit(const Ref<UIScreen>& exit) {
  StopAllRoutines();
  // The placing runs on the room's hub, not on this screen, so StopAllRoutines does not reach it.
  placing.Stop();
  RestoreInput();
  if (homeScreenPlayBtn) homeScreenPlayBtn->ShowControls(true);
  if (chest) chest->Destroy();
  Base::OnExit(exit);
}

// The week

DailyRewardScreen::Gift DailyRewardScreen::WeeklyReward() const {
  return rewardList->weeklyRewardList[calendar->WeekCount()];
}

// Days before the current one show an open box; the current and later ones show their gift and
// number. With CurrentDay 2, boxes 0 and 1 are open.
void DailyRewardScreen::ShowWeek() {
  for (int day = 0; day < std::ssize(rewardButton); ++day) {
    const bool isOpened = day < calendar->CurrentDay();
    rewardButton[day]->interactable = false;
    dayText[day]->GetNode().SetActive(!isOpened);
    giftImage[day]->GetNode().SetActive(!isOpened);
    openGiftImage[day]->SetActive(isOpened);
  }
  giftImage.back()->sprite = PictureOf(WeeklyReward());

  const Image& card = *rewardButton[calendar->CurrentDay()]->Get<Image>();
  doubleRewardBtn->GetNode().SetPosition(card.GetNode().ToWorld({0, card.Box().min.y + kDoubleButtonHeight, 0}));
  doubleRewardBtn->GetNode().SetActive(false);
}

void DailyRewardScreen::CheckReadiness() {
  countdown = GiftCalendar::SecondsToWait((hours * 60 + minutes) * 60 + seconds);
  // None also differs from 0: after the clock was turned back there is no countdown and the box
  // stays disabled.
  if (countdown != 0) return;
  countdown.reset();
  EnableButton();
}

void DailyRewardScreen::UIUpdate() {
  // A scene that the child opened takes the home screen, and the chest with it, away: the gift is left for next time.
  if (SceneBuilder::IsSceneLoading() && !isTakingTheGift) {
    ScreenManager::SetScreen(nullptr);
    return;
  }
  if (!countdown) return;
  // Stopping at exactly 0 lets the comparison below hold. CheckReadiness then asks the calendar
  // again, and the countdown goes on if the clock still leaves some time.
  countdown = std::max(*countdown - kFrameTime, 0.0);
  const int left = static_cast<int>(*countdown);
  // For example, 3725 seconds read 01:02:05.
  showTimer->text = fmt::format("{:02}:{:02}:{:02}", left / 3600 % 24, left / 60 % 60, left % 60);
  if (countdown == 0) CheckReadiness();
}

void DailyRewardScreen::EnableButton() {
  const Ref<Image> card = rewardButton[calendar->CurrentDay()]->Get<Image>();
  const Rect insets = calendar->IsLastDay() ? kReadyWeeklyInsets : kReadyInsets;
  // A card from (-2, -3) to (2, 3) gives an ordinary gift the box from (-1.1, -1.6) to (1.1, 2.3),
  // which is 2.2 by 3.9 with its centre at (0, 0.35).
  const Rect enlarged{card->Box().min + insets.min, card->Box().max + insets.max};
  Image& gift = *giftImage[calendar->CurrentDay()];
  gift.size = enlarged.Size();
  gift.GetNode().SetLocalPosition({enlarged.Center(), 0});

  doubleRewardBtn->GetNode().SetActive(!calendar->IsLastDay());
  showTimer->text = platform::Localized("reward_ready", "Reward Ready");
  AllowClaims(true);
  Restart(pulse, Pulse(card));
}

// Growth is measured from the size at the start, so it does not add up from frame to frame. One
// beat takes a second: 0.1 is added at 0.25 s, 0.2 at 0.5 s and nothing at 1 s.
Routine DailyRewardScreen::Pulse(Ref<Image> card) {
  const Vec2 restSize = card->size;
  for (;;) {
    card->size = restSize + kPulseGrowth * PingPong(2 * GameTime(), 1);
    co_await NextFrame();
  }
}

// Claiming

void DailyRewardScreen::AllowClaims(bool allow) {
  rewardButton[calendar->CurrentDay()]->interactable = allow;
  doubleRewardBtn->interactable = allow;
}

void DailyRewardScreen::ProcessReward() {
  AllowClaims(false);
  calendar->GetRewardID(1);
  // The draw is stored before the chest opens, so a claim that is broken off offers the same gift
  // next time.
  const Gift ordinary = rewardList->rewardItems[calendar->PendingReward()];
  Start(Give({calendar->IsLastDay() ? WeeklyReward() : ordinary}));
}

Routine DailyRewardScreen::ProcessDoubleReward() {
  // An advertisement that is at hand needs no connection.
  if (!Ads().IsRewardAdLoaded() && !Service<Http>().IsReachable()) {
    ShowNotice(platform::Localized("no_internet", "No internet connection found"));
    co_return;
  }
  Ref<platform::RewardedAdDelegate> ad;
  const bool isDefault = Ads().ShowRewardAd(ad);
  // The placement's own advertisement is tried only if the default one was not shown, and only
  // that one is loaded again afterwards.
  if (!isDefault && !Ads().ShowRewardAd(kAdPlacement, ad)) {
    ShowNotice(platform::Localized("try_after_some_time", "Please try again after some time"));
    co_return;
  }

  // The notices above return before this lock, so the buttons still work after them. An
  // advertisement that earned nothing unlocks them again below.
  AllowClaims(false);
  co_await WaitWhile([ad] { return ad->IsShowing(); });
  const bool isEarned = ad->Status() == platform::RewardedAdDelegate::State::Rewarded;
  if (!isDefault) Ads().LoadRewardedAd(kAdPlacement);
  if (!isEarned) {
    AllowClaims(true);
    co_return;
  }
  const std::vector<Gift>& items = rewardList->rewardItems;
  Start(Give({items[calendar->GetRewardID(1)], items[calendar->GetRewardID(2)]}));
}

void DailyRewardScreen::ShowNotice(std::string text) {
  adNotReadyPanelDescription->text = std::move(text);
  adNotReadyPanel->SetActive(true);
}

// The gifts are passed by value because a routine outlives the call that starts it; a reference
// could dangle after the first wait.
Routine DailyRewardScreen::Give(std::vector<Gift> gifts) {
  pulse.Stop();
  co_await PlayRewardAnimation(gifts);

  GameManager_2& manager = GameManager_2::Instance();
  // Without a destination the screen just closes. Nothing is recorded, so the gift stays ready.
  if (const std::optional<Destination> room = DrawDestination(manager.GameSceneData())) {
    // Must be set before the scene starts to load, or UIUpdate would take the loading for the
    // child leaving and close the screen.
    isTakingTheGift = true;
    manager.ChangeStack(room->levelSelectScene);
    GameManager_2::LoadScene(room->sceneName,
                             SceneConfigHelper::ForRoom(room->island, room->sceneName, room->bundleName));
    co_await WaitWhile(SceneBuilder::IsSceneLoading);
    iSystem = SceneBuilder::Instance()->GetInteractiveSystem();
    // On the hub, so that the placing ends with the room and this screen closes whatever happens.
    placing = iSystem->Start(PlaceGifts(gifts));
    co_await placing;
  }
  ScreenManager::SetScreen(nullptr);
}

// Needs one or two gifts: the chest's pictures are looked up under two names, and the number of
// gifts picks the animation.
Routine DailyRewardScreen::PlayRewardAnimation(std::vector<Gift> gifts) {
  co_await Seconds(0.5F);
  backGround->color.a = 0;
  rewardPanel->SetActive(false);
  chest = (calendar->IsLastDay() ? controller : chestRewardAnim).Instantiate();
  chest->GetInChildren<Animator>()->Play(gifts.size() == 1 ? "anim0" : "anim1");

  std::vector<Ref<Image>> pictures;
  for (const Gift& gift : gifts) {
    Image& picture = *chest->FindDeep(pictures.empty() ? "Gift" : "Gift (1)")->Get<Image>();
    picture.sprite = PictureOf(gift);
    pictures.emplace_back(picture);
  }
  co_await Seconds(calendar->IsLastDay() ? 0.1F : 1.2F);
  // Fading from 0.1 to 1 at 1.2 per second takes about 0.75 s. The test reads the picture's own
  // opacity, so the loop ends only once full opacity has been painted.
  for (float alpha = 0.1F; pictures.front()->color.a < 1; alpha += kFadeInSpeed * kFrameTime) {
    for (const Ref<Image>& picture : pictures) picture->color = kWhite.WithAlpha(Clamp01(alpha));
    co_await NextFrame();
  }
  co_await Seconds(1);
}

Routine DailyRewardScreen::PlaceGifts(std::vector<Gift> gifts) {
  co_await Seconds(1.5F);
  // Pointers are let go while the room still has its input, which is then set aside until OnExit,
  // so touches cannot disturb the drop.
  iSystem->ReleaseAllPointers();
  inputSetAside = std::exchange(iSystem->iInputSystem, nullptr);

  const Rect extent = iSystem->Extent();
  for (std::size_t i = 0; i < gifts.size(); ++i) {
    if (i > 0) co_await Seconds(0.5F);
    // A room from -30 to 30 gets a landing point between -20 and 20. The room must be wider than
    // 20 for the range to hold.
    const Vec3 point(Random().Range(extent.min.x + kLandingMargin, extent.max.x - kLandingMargin), kLandingY,
                     kLandingZ);
    co_await iSystem->scrollingListner->PanCameraSmoothly(iSystem->cameraPosition.x, point.x, 0);
    particleEffect.Instantiate({.position = point});
    co_await Seconds(1.5F);
    core::IObject& gift = iSystem->scrollingListner->Spawn(gifts[i], point);
    gift.belongsToChild = true;
    gift.OnReleased();
  }
  // Comes after every gift has been dropped; it also moves the calendar to the next day.
  calendar->RecordClaim();
}

// Does nothing if no input was set aside. The move empties inputSetAside, so a second call changes
// nothing.
void DailyRewardScreen::RestoreInput() {
  if (iSystem && inputSetAside) iSystem->iInputSystem = std::move(inputSetAside);
}

}  // namespace lumo::shell
