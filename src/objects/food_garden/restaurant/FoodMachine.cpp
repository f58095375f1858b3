#include "objects/food_garden/restaurant/FoodMachine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/sound/SoundManager.h"
#include "core/surfaces/LetFall.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "engine/system/Math.h"
#include "objects/food_garden/kitchen/IOPlateSimple.h"
#include "objects/library/food/IOEatableItem.h"

namespace lumo::restaurant {

using namespace core;

LUMO_DEFINE(IOFoodTicket);
LUMO_DEFINE(IODisplayPanel);
LUMO_DEFINE(IOFoodOrderMachine);
LUMO_DEFINE(IEFoodCreator);

namespace {

constexpr float kSnapTime = 0.25F;  // seconds
constexpr float kOrderTime = 1;     // from a ticket to its dish

}  // namespace

void IOFoodTicket::Init() {
  onReleaseFilter.AddInteractors({ID::DELETE, ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::CHARACTER_HAND,
                                  ID::BOUNDARIES, ID::BASKET, ID::DELETE, ID::TRASH, ID::FOOD_CREATOR});
  id = ID::FOOD_TICKET;
  if (const Ref<Node> first = GetNode().Child(0)) _dishRenderer = first->Get<SpriteRenderer>();
  if (_dishSprite && _dishRenderer) _dishRenderer->sprite = _dishSprite;
}

void IOFoodTicket::SetDishSprite(const Sprite& sprite) {
  _dishSprite = sprite;
  if (!_dishRenderer) {
    if (const Ref<Node> first = GetNode().Child(0)) _dishRenderer = first->Get<SpriteRenderer>();
  }
  if (_dishRenderer) _dishRenderer->sprite = sprite;
}

void IOFoodTicket::OnSaving() { dishSpriteName = _dishSprite.Guid(); }

void IOFoodTicket::OnRestored() {
  // Only a sprite of the catalogues is taken; any other name leaves the template's picture.
  if (dishSpriteName.empty()) return;
  if (const Sprite sprite = Sprite::Find(dishSpriteName)) SetDishSprite(sprite);
}

void IODisplayPanel::Init() {
  isStatic = true;
  id = ID::FOOD_PANEL;
  _panelItems.clear();
  if (!panelContent || !tilePrefab) return;
  const float x0 = panelContent->LocalPosition().x;
  for (int i = 0; i < std::ssize(foodSprites); ++i) {
    Node& tile = tilePrefab.Instantiate({.parent = panelContent});
    tile.SetRotation(kNoRotation);
    if (const Ref<Node> first = tile.Child(0)) {
      if (const Ref<SpriteRenderer> picture = first->Get<SpriteRenderer>()) picture->sprite = foodSprites[i];
    }
    if (i == 0) {
      // The pitch is the width of what a tile paints, and the gap.
      float left = std::numeric_limits<float>::max();
      float right = std::numeric_limits<float>::lowest();
      for (const Ref<SpriteRenderer>& renderer : tile.GetAllInChildren<SpriteRenderer>(Search::All)) {
        left = std::min(left, renderer->Bounds().min.x);
        right = std::max(right, renderer->Bounds().max.x);
      }
      if (right > left) itemWidth = right - left + spacing;
    }
    _panelItems.emplace_back(tile);
  }
  totalWidth = itemWidth * static_cast<float>(foodSprites.size());
  rightLimit = x0;
  leftLimit = -(x0 + totalWidth);
  const Vec3 start = panelContent->Position();
  for (int i = 0; i < std::ssize(_panelItems); ++i) {
    _panelItems[i]->SetPosition({start.x + (static_cast<float>(i) + 0.5F) * itemWidth, start.y, start.z});
  }
  CurrentIndex = 0;
}

Sprite IODisplayPanel::CurrentSprite() const {
  return CurrentIndex >= 0 && CurrentIndex < std::ssize(foodSprites) ? foodSprites[CurrentIndex] : Sprite();
}

Ref<IObject> IODisplayPanel::OnPointerDown(Vec2 worldPoint, int finger) {
  // The strip follows one finger at a time.
  if (pointerId != EMPTY && pointerId != finger) return nullptr;
  currentWorldPos = worldPoint;
  pointerId = finger;
  snapping.Stop();
  return this;
}

Ref<IObject> IODisplayPanel::OnPointerDrag(Vec2 worldPoint, int finger) {
  if (finger != pointerId || !panelContent) return nullptr;
  Vec3 local = panelContent->LocalPosition();
  local.x = std::clamp(local.x + (worldPoint.x - currentWorldPos.x), leftLimit, rightLimit);
  panelContent->SetLocalPosition(local);
  currentWorldPos = worldPoint;
  return this;
}

Ref<IObject> IODisplayPanel::OnPointerUp(Vec2 /*worldPoint*/, int finger) {
  if (finger != pointerId) return nullptr;
  Restart(snapping, SnapToSingleItem());
  pointerId = EMPTY;
  return this;
}

Routine IODisplayPanel::SnapToSingleItem() {
  if (!panelContent) co_return;
  const Vec3 from = panelContent->LocalPosition();
  const float steps = std::abs(std::nearbyint((from.x - rightLimit) / itemWidth));
  // The strip may be pulled past its last picture; the choice stays among the pictures.
  const int last = std::max(0, static_cast<int>(foodSprites.size()) - 1);
  CurrentIndex = std::clamp(static_cast<int>(steps), 0, last);
  const float target = rightLimit - itemWidth * static_cast<float>(CurrentIndex);
  for (float t = 0; t <= kSnapTime; t += kFrameTime) {
    panelContent->SetLocalPosition({Lerp(from.x, target, 4 * t), from.y, from.z});
    co_await NextFrame();
  }
  panelContent->SetLocalPosition({target, from.y, from.z});
}

void IOFoodOrderMachine::Init() {
  isStatic = true;
  id = ID::FOOD_MENU;
  _displayPanel = GetNode().GetInChildren<IODisplayPanel>(Search::All);
  _displayAnimator = Get<Animator>();
  tapSound = SoundManager::GetAudioKey(tapSound, "Bank scene_token print machine");
}

bool IOFoodOrderMachine::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (!ticketPrefab) return true;
  // A ticket still on its way out goes first: the print animation lets only the latest go, and an earlier one would
  // stay in the machine for good.
  ReleaseTicket();
  const Ref<Node> spawn = ticketSpawnTransform ? ticketSpawnTransform : Ref<Node>(GetNode());
  IOFoodTicket& printed = Spawn(ticketPrefab, spawn->Position());
  printed.GetNode().SetRotation(kNoRotation);
  printed.belongsToChild = true;  // printed at the child's touch
  _ticket = printed;
  if (_displayPanel) printed.index = _displayPanel->CurrentIndex;
  printed.SetParent(this, spawn);
  printed.SetLocalScale(Vec3(1));
  if (_displayPanel) printed.SetDishSprite(_displayPanel->CurrentSprite());
  if (_displayAnimator) _displayAnimator->Replay("TapAnim");
  PlaySound(tapSound);
  return true;
}

void IOFoodOrderMachine::ReleaseTicket() {
  // The ticket may have been taken out by hand, or thrown away, before the machine lets it go.
  if (_ticket && _ticket->parent == this) {
    LetLoose(*_ticket);
  }
  _ticket = nullptr;
}

void IOFoodOrderMachine::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  if (ticketSpawnTransform) thing.SetParent(this, ticketSpawnTransform);
  // The print animation lets it go at its end, as when it was printed.
  if (_displayAnimator) {
    _displayAnimator->Replay("TapAnim");
  } else {
    ReleaseTicket();
  }
}

bool IOFoodOrderMachine::OnObstructInteractee(IObject& interactee) {
  if (interactee.Bottom() < Bottom()) return false;
  interactee.DropTo(Bottom(), Position().z - 0.1F);
  return true;
}

void IEFoodCreator::Init() {
  id = ID::FOOD_CREATOR;
  onReleaseFilter.AddInteractors({ID::FOOD_TICKET});
  _rollerAnimator = Get<Animator>();
  if (poofEffect) poofEffect->GetNode().SetActive(false);
  tokenSound = SoundManager::GetAudioKey(tokenSound, "barcode scanner");
  conveyorSound = SoundManager::GetAudioKey(conveyorSound, "airportscene_converyor belt");
}

bool IEFoodCreator::OnHandleInteractee(IObject& interactee) {
  const Ref<IOFoodTicket> order = interactee.As<IOFoodTicket>();
  // One order at a time: a second ticket would change the first one's dish and strand its plate.
  if (!order || busy || order->index < 0 || order->index >= std::ssize(foodItems)) return false;
  busy = true;
  ticket = order;
  order->SetParent(this, ticketParent);
  order->SetLocalScale(Vec3(1));
  order->SetLocalPosition(Vec3(0));
  Start(MoveConveyor(order->index));
  return true;
}

Routine IEFoodCreator::MoveConveyor(int dish) {
  // A ticket that comes back with the room goes in once the room is there. A full room takes a while to come back, and
  // the ticket would be used up before that, while the things that came back were still being counted.
  if (iSystem->IsRestoring()) co_await WaitWhile([this] { return iSystem->IsRestoring(); });
  if (ticketAnimator) ticketAnimator->Replay("Ticket");
  PlaySound(tokenSound);
  co_await Seconds(kOrderTime);
  if (poofEffect) {
    poofEffect->GetNode().SetActive(true);
    poofEffect->Play();
  }
  PlaySound(conveyorSound);
  const Ref<Node> belt = conveyorBeltTransform ? conveyorBeltTransform : Ref<Node>(GetNode());
  if (!platePrefab || !foodItems[dish]) {
    busy = false;
    co_return;
  }
  kitchen::IOPlateSimple& plate = InstantiateObject(platePrefab, belt->Position(), belt);
  plate.isSpawned = true;
  _plate = plate;
  library::IOEatableItem& food = InstantiateObject(foodItems[dish], plate.Position(), belt);
  food.spawnable = true;
  // Half a unit above the plate, whatever the dish's size, so that the plate takes it.
  food.SetPosition(food.PositionAfterSettingBottom(plate.Position().y + 0.5F));
  plate.OnHandleInteractee(food);
  if (_rollerAnimator) _rollerAnimator->Replay("roller");
}

template <class T>
T& IEFoodCreator::InstantiateObject(const Template<T>& original, Vec3 position, const Ref<Node>& holder) {
  T& made = Spawn(original, position);
  made.GetNode().SetRotation(kNoRotation);
  made.belongsToChild = true;  // ordered by the child
  made.SetParent(this, holder);
  return made;
}

void IEFoodCreator::OnAnimEnd() {
  if (_plate && _plate->parent == this) {
    LetLoose(*_plate);
  }
  _plate = nullptr;
  if (iSystem) iSystem->Audio->Stop();
  busy = false;
}

void IEFoodCreator::OnSaving() {
  if (_plate) DestroyTicket();
}

void IEFoodCreator::OnSlotRestored(const SlotInfo& /*slot*/, core::IObject& thing) {
  if (&thing != _plate.Get()) return;
  if (conveyorBeltTransform) thing.SetParent(this, conveyorBeltTransform);
  if (_rollerAnimator) {
    busy = true;
    _rollerAnimator->Replay("roller");
  } else {
    OnAnimEnd();
  }
}

void IEFoodCreator::DestroyTicket() {
  if (ticket && ticket->parent == this) ticket->DestroySceneObject();
}

}  // namespace lumo::restaurant
