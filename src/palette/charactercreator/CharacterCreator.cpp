/*
 * Runs the dressing chamber: it fills the category and item buttons, swaps the character that
 * stands inside, and dresses it. Init wires the buttons; from then on a category tap moves that
 * category's item buttons from the cache into the strip, and an item tap applies the item to
 * `character`. The hop and the reset are routines kept in one handle, settingNewCharacter, which
 * IsBusy reads, so that they do not overlap. CharacterDropArea passes a character let go over it
 * to SetCharacter, or else back to the drawer.
 */
#include "palette/charactercreator/CharacterCreator.h"

#include "characters/variants/Variants.h"
#include "engine/animation/Easing.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Define.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollStrip.h"
#include "palette/BatchPaletteContent.h"
#include "palette/CharacterPalette.h"
#include "palette/charactercreator/CharacterCreatorInteractiveSystem.h"
#include "shell/GameManager_2.h"

namespace lumo::palette {
namespace {

using characters::CharacterBehaviour;

constexpr float kHopHeight = 1.5F;
constexpr int kRiseFrames = 16;
constexpr int kFallFrames = 20;
constexpr float kRiseShare = 0.8F;  // of the hop's progress
constexpr float kGrowth = 0.2F;     // of the remaining scale, each frame
constexpr float kPoofTime = 0.2F;   // seconds

}  // namespace

LUMO_DEFINE(CharacterCreator);

void CharacterCreator::Init(CharacterCreatorInteractiveSystem& hub) {
  iSystem = hub;
  wearableLists = characterAssetManager->Init(*cache);
  for (const auto& [category, items] : wearableLists) {
    for (const Wearable& item : items) item.uiButton->clicked.Add(this, [this, item] { OnItemSelected(item); });
  }
  for (const Ref<Node>& category : categoryContent->Children()) {
    ShowAsSelected(*category, false);
    category->Get<Button>()->clicked.Add(this, [this, category] {
      Service<Audio>().Play(categorySelectSound);
      OnCategorySelected(*category);
    });
  }
  // The loop has shown every category as unselected, so this leaves just the first one marked and
  // its items in the strip.
  OnCategorySelected(*firstCategory);
}

bool CharacterCreator::SetCharacter(CharacterBehaviour& newCharacter, bool lerp, bool saveData) {
  if (IsBusy()) return false;
  // Has to come before the swap, because SaveData writes whoever `character` points to. The
  // refusals also come before anything is moved, so the caller can still send the newcomer
  // elsewhere.
  if (saveData) SaveData();
  if (newCharacter.As<characters::NakedCharacterBehaviour>()) return false;
  Service<Audio>().Play(characterSwitchSound);

  // On the books, whoever is in the chamber stands in the scene.
  CharacterPalette& drawer = *iSystem->palette;
  drawer.TransferObjectToCurrentScene(newCharacter);
  drawer.content->RemoveObjectFromPalette(newCharacter);
  newCharacter.SetParent(nullptr);
  newCharacter.GetNode().SetParent(selectedCharacter);
  if (lerp) {
    settingNewCharacter = Start(MoveCharacterInChamber(newCharacter));
  } else {
    newCharacter.SetLocalPosition(characterStandPoint);
    newCharacter.SetLocalScale(characterScale);
  }
  // Putting in the character that already stands here must not send it to the drawer.
  if (character != &newCharacter) drawer.content->OnCharacterDropped(character);
  character = newCharacter;
  Highlight(nullptr);
  return true;
}

void CharacterCreator::SaveData() const {
  if (!character) return;
  iSystem->palette->database.SaveCustomCharacter(*character);
  iSystem->palette->database.SaveAll();
}

void CharacterCreator::GreenButtonClicked() {
  if (IsBusy()) return;
  SaveData();
  if (const Ref<shell::GameManager_2> manager = InstanceOf<shell::GameManager_2>()) manager->OnBack();
}

void CharacterCreator::Reset() {
  if (!character || IsBusy()) return;
  Service<Audio>().Play(resetSound);
  settingNewCharacter = Start(ResetCharacter());
}

void CharacterCreator::OnLateUpdate() {
  if (iSystem) canvas->size = iSystem->cameraSize;
  if (!character) return;
  character->skinData.mouthHandler.UpdateMouth();
  character->skinData.eyebrowHandler.UpdateEyebrows();
}

void CharacterCreator::OnCategorySelected(Node& category) {
  if (lastCategorySelected) ShowAsSelected(*lastCategorySelected, false);
  ShowAsSelected(category, true);
  lastCategorySelected = category;
  Highlight(nullptr);

  // The old buttons go back to the cache first, so the strip ends up with this category's items
  // alone. A category without items leaves it empty.
  for (const Ref<Node>& shown : itemStrip->content->Children()) shown->SetParent(cache, Keep::LocalPose);
  for (const Wearable& item : wearableLists[category.Name()]) {
    item.uiButton->GetNode().SetParent(itemStrip->content, Keep::LocalPose);
  }
  itemStrip->ScrollTo(0);
}

void CharacterCreator::ShowAsSelected(Node& category, bool isSelected) const {
  const CharacterAssetManager& looks = *characterAssetManager;
  category.Get<Image>()->sprite = isSelected ? looks.selectedCategory : looks.unselectedCategory;
  category.Child(0)->Get<Image>()->color = isSelected ? looks.selectedIconColor : looks.unSelectedIconColor;
}

void CharacterCreator::OnItemSelected(const Wearable& item) {
  Highlight(item.uiButton->Get<Image>());
  Service<Audio>().Play(characterSwitchSound);
  if (!character) return;
  // Edit mode is on only while the item is being put on.
  character->isEditMode = true;
  item.apply(*character);
  character->isEditMode = false;
}

void CharacterCreator::Highlight(const Ref<Image>& background) {
  // The old background gets its plain sprite back before the new one is read. If the same item is
  // tapped twice, plainItemSprite would otherwise take over the selection sprite, and the mark
  // could not be removed.
  if (lastSelectedItem) lastSelectedItem->sprite = plainItemSprite;
  lastSelectedItem = background;
  if (background) plainItemSprite = std::exchange(background->sprite, itemSelectionSprite);
}

// The hopper is taken by value, so the routine holds its own reference across the frames.
Routine CharacterCreator::MoveCharacterInChamber(Ref<CharacterBehaviour> hopper) {
  const Vec3 start = hopper->LocalPosition();
  const Vec3 target = characterStandPoint;
  const float top = target.y + kHopHeight;
  for (int frame = 1; frame < kRiseFrames + kFallFrames; ++frame) {
    const float rise = InverseLerp(0, kRiseFrames, static_cast<float>(frame));
    const float fall = InverseLerp(kRiseFrames, kRiseFrames + kFallFrames, static_cast<float>(frame));
    // At frame 16 rise is 1 and fall is 0, so x is eased with a progress of 0.8 and y is at the
    // top; the fall covers the last 0.2. Easing starts from the present x and not from `start`, so
    // each frame's share is of the way that remains. Depth changes to the target's at the top of
    // the hop.
    const float x = Eased(Ease::inCirc, hopper->LocalPosition().x, target.x, Lerp(rise * kRiseShare, 1.0F, fall));
    hopper->SetLocalPosition(rise < 1 ? Vec3(x, Eased(Ease::outCirc, start.y, top, rise), start.z)
                                      : Vec3(x, Eased(Ease::outCirc, top, target.y, fall), target.z));
    hopper->SetLocalScale(Lerp(hopper->GetNode().LocalScale(), characterScale, kGrowth));
    co_await NextFrame();
  }
  // The loop stops one frame short of the end, and the scale closes only a fifth of its gap each
  // frame, so both are set exactly here.
  hopper->SetLocalPosition(target);
  hopper->SetLocalScale(characterScale);
}

Routine CharacterCreator::ResetCharacter() {
  poof->Play();
  // Gives the poof time to show before the swap. SetCharacter refuses while this routine runs, so
  // it cannot replace `character` during the wait.
  co_await Seconds(kPoofTime);
  CharacterPalette& drawer = *iSystem->palette;
  drawer.TransferObjectFromCurrentScene(*character);
  character = drawer.database.ResetCustomCharacter(*character, characterStandPoint, characterScale);
  drawer.TransferObjectToCurrentScene(*character);
  Highlight(nullptr);
}

LUMO_DEFINE(CharacterDropArea);

bool CharacterDropArea::OnHandleInteractee(core::IObject& interactee) {
  const auto hub = iSystem.As<CharacterCreatorInteractiveSystem>();
  const auto dropped = interactee.As<CharacterBehaviour>();
  if (!dropped || !hub->IsCreatorMode) return false;
  // If the chamber refuses the character, the drawer takes it back, and the drawer's answer is
  // returned.
  return hub->SetCharacter(*dropped, true) || hub->palette->content->OnCharacterDropped(dropped);
}

}  // namespace lumo::palette
