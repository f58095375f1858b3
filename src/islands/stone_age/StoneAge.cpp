#include "islands/stone_age/StoneAge.h"

#include "core/entities/RestPoint.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"
#include "objects/library/food/IOEatableAdvanced.h"
#include "shell/GameManager_2.h"

namespace lumo::stone_age {

using core::IEntity;
using core::IObject;
using core::LerpFunction;
namespace ID = core::ID;

LUMO_DEFINE(IOPlateDerived);
LUMO_DEFINE(IOBoat);
LUMO_DEFINE(IOChairDino);
LUMO_DEFINE(IODino);
LUMO_DEFINE(IESpawner);
LUMO_DEFINE(IOGlassStoneAge);
LUMO_DEFINE(IOLogWood);
LUMO_DEFINE(IEBonFireCook);
LUMO_DEFINE(IEWaterFall);
LUMO_DEFINE(IESpearShelf);
LUMO_DEFINE(IOStoneSpear);
LUMO_DEFINE(IOBatsFlying);
LUMO_DEFINE(IOSimpleWeight);

namespace {

constexpr float kRespawnTime = 3;    // seconds, for the spawner's next thing and a burnt log
constexpr float kFillTime = 1;       // seconds in the waterfall
constexpr float kBatsBack = 4;       // seconds after a tap
constexpr float kFlareLifetime = 3;  // of the fire's sparks while a log burns
constexpr float kSeatFront = 2;      // how much nearer the seat a thing dropped at its foot lies

}  // namespace

// ---- The plate

void IOPlateDerived::Init() {
  IOSimple::Init();
  id = ID::SIMPLE_PLATE;
  onReleaseFilter.AddInteractors({ID::OVEN, ID::EATABLE});
  if (isPlateStack) onReleaseFilter.AddInteractors({ID::SIMPLE_PLATE});
}

bool IOPlateDerived::OnHandleInteractee(IObject& interactee) {
  if (&interactee == this || interactee.Bottom() < Bottom() || !multiples) return false;
  PlaceEatable(interactee);
  return true;
}

void IOPlateDerived::PlaceEatable(IObject& eatable) {
  const float line = GetNode().ToWorld(baseLine).y;
  eatable.SetParent(this);
  child = eatable.As<library::IOEatableAdvanced>();
  eatable.SetLocalPosition(baseLine);
  const float rest = GetNode().ToLocal(eatable.PositionAfterSettingBottom(line)).y;
  const Vec2 size = MainCollider().Size();
  const float rx = Random().Range(-size.x / 2, size.x / 2);
  const float ry = Random().Range(-size.y / 4, size.y / 4);
  eatable.MoveToLocal({baseLine.x + rx, rest + ry, baseLine.z - 0.01F});
}

void IOPlateDerived::OnSlotRestored(const SlotInfo& /*slot*/, IObject& thing) {
  child = thing.As<library::IOEatableAdvanced>();
}

void IOPlateDerived::OnChildRemoved(IEntity& removed) {
  IOSimple::OnChildRemoved(removed);
  child = nullptr;
}

bool IOPlateDerived::IsEatablePresent() const {
  return std::ranges::any_of(HeldObjects(),
                             [](const Ref<IObject>& held) { return held.As<library::IOEatable>() != nullptr; });
}

bool IOPlateDerived::OnDump() {
  if (isSpawned) {
    DestroySceneObject();
  } else {
    IOSimple::Start(Regenerate());
  }
  return true;
}

// ---- The boat

void IOBoat::Init() { initPos = Position(); }

Vec3 IOBoat::OnPositionUpdate(Vec3 newPosition) {
  const Vec3 clamped{std::clamp(newPosition.x, minX, maxX), initPos.y, initPos.z};
  return IObject::OnPositionUpdate(clamped);
}

void IOBoat::OnMoved(Vec2 moveVector) {
  if (draggingPointerId != EMPTY) moveSpeed = std::clamp(moveVector.x, -1.0F, 1.0F);
  IObject::OnMoved(moveVector);
}

void IOBoat::IUpdate() {
  IObject::IUpdate();
  SetPosition(Position() + Vec3(moveSpeed, 0, 0));
  moveSpeed *= kSlowing;
}

Json IOBoat::ToJSON() {
  Json record = IObject::ToJSON();
  if (record.IsNull()) record = Json::Object();
  // One entry for each rider, in order, null for one that gives no record, so that each comes back to its own.
  Json children = Json::Array();
  for (const Ref<IObject>& rider : childObjects) {
    Json entry = rider ? rider->Record() : Json();
    children.Add(entry);
  }
  return record.Set("name", Name()).Set("children", children);
}

void IOBoat::FromJSON(const Json& record) {
  const Json& riders = record["children"];
  for (std::size_t index = 0; index < childObjects.size(); ++index) {
    if (childObjects[index] && index < riders.Items().size() && !riders.Items()[index].IsNull()) {
      childObjects[index]->Restore(riders.Items()[index]);
    }
  }
}

void IOBoat::OnRestored() {
  TakeMarker();
  if (painted) PaintBoat();
}

// The mended boat's colour comes from the newest marker the boat game left; it is the boat's own from then on, so
// every marker goes.
void IOBoat::TakeMarker() {
  const std::vector<Ref<shell::SceneObjectConnection>> markers =
      shell::GameManager_2::Instance().GetNode().GetAllInChildren<shell::SceneObjectConnection>(Search::All);
  if (markers.empty()) return;
  painted = true;
  paint = markers.back()->boatColor;
  for (const Ref<shell::SceneObjectConnection>& marker : markers) marker->GetNode().Destroy();
}

void IOBoat::PaintBoat() const {
  for (const Ref<Renderer>& part : coloringBoat) {
    if (part) part->color = paint;
  }
}

// ---- The dinosaur and its seat

void IOChairDino::Init() {
  id = ID::DINOCHAIR;
  onReleaseFilter.AddInteractors({ID::DINO});
}

bool IOChairDino::OnHandleInteractee(IObject& interactee) {
  if (child && child->id == ID::DINO) return false;
  interactee.SetParent(this);
  // Kept as a chair keeps its sitter, so that the room's record has it.
  child = interactee;
  const Vec3 rest = core::RestPoint::OffsetOf(interactee);
  interactee.MoveToLocal({restPoint.x - rest.x, restPoint.y - rest.y, restPoint.z});
  return true;
}

bool IOChairDino::OnObstructInteractee(IObject& interactee) {
  if (interactee.Bottom() < Bottom()) return false;
  interactee.DropTo(Bottom(), Position().z - kSeatFront);
  return true;
}

void IOChairDino::OnChildRemoved(IEntity& removed) {
  if (child.Get() == &removed) child = nullptr;
}

void IODino::Init() {
  IOSimple::Init();
  id = ID::DINO;
  onReleaseFilter.RemoveInteractors({ID::GROUNDSURFACE, ID::GAP});
  onReleaseFilter.AddInteractors({ID::DINOCHAIR});
}

// ---- The spawner

void IESpawner::Init() {
  id = ID::SIMPLE_PLATE;
  IEntity::Start(SpawnAfter(0));
}

void IESpawner::OnUpdate() {
  if (GetNode().ChildCount() == 0 && !spawning && iSystem) IEntity::Start(SpawnAfter(kRespawnTime));
}

Routine IESpawner::SpawnAfter(float time) {
  spawning = true;
  co_await Seconds(time);
  if (spawnObjects && spawnObjects.Get()) {
    // Stock: the room keeps it once a child has picked it up.
    IObject& made = SpawnStock(spawnObjects, GetNode().ToWorld(spawnPosition));
    made.SetParent(this);
    made.SetLocalPosition(spawnPosition);
    made.GetNode().SetLocalRotation(kNoRotation);
  }
  spawning = false;
}

// ---- The stone cup and the waterfall

void IOGlassStoneAge::Init() {
  IOGlass::Init();
  id = ID::GLASS;
  onReleaseFilter.AddInteractors({ID::WATERFALL});
  if (const Ref<Node> filler = GetNode().Find("filler")) fillerGlass = filler->Get<SpriteRenderer>();
}

void IOGlassStoneAge::StartFor(IEntity& interactor) {
  if (interactor.id == ID::WATERFALL && !filledThisHover) {
    // Once for each time it is held there: the colour and the level both rise.
    filledThisHover = true;
    Restart(filling, fill());
    IObject::Start(FillIt());
  } else if (interactor.id == ID::CHARACTER_MOUTH && !drinking) {
    IObject::Start(OnDrink(&interactor));
  }
}

bool IOGlassStoneAge::OnHoverEnter(IEntity& interactor) {
  const bool glass = IOGlass::OnHoverEnter(interactor);
  StartFor(interactor);
  return glass || interactor.id == ID::CHARACTER_MOUTH || interactor.id == ID::WATERFALL;
}

bool IOGlassStoneAge::OnHover(IEntity& interactor) {
  StartFor(interactor);
  return IOGlass::OnHover(interactor);
}

void IOGlassStoneAge::OnHoverExit(IEntity& interactor) {
  if (interactor.id == ID::WATERFALL) filledThisHover = false;
  IOGlass::OnHoverExit(interactor);
}

Routine IOGlassStoneAge::fill() {
  co_await Seconds(kFillTime);
  if (fillerGlass) fillerGlass->color = liquidColor;
}

void IEWaterFall::Init() {
  IOSimpleTap::Init();
  id = ID::WATERFALL;
  ShowRunning();
}

bool IEWaterFall::OnTap(Vec2 worldPoint, int /*pointerId*/) {
  for (const Ref<IObject>& part : children) {
    if (part && part->MainCollider().Contains(worldPoint)) return false;
  }
  ++currentState;
  UpdateState();
  ShowRunning();
  return true;
}

void IEWaterFall::OnRestored() {
  IOSimpleTap::OnRestored();
  ShowRunning();
}

// The water runs in the first state after the dry one; only then does a cup find it, and only then is it heard.
void IEWaterFall::ShowRunning() {
  onTap = currentState == 1;
  MainCollider().SetEnabled(onTap);
  if (audio3D) audio3D->SetEnabled(onTap);
}

// ---- The bonfire and its logs

void IEBonFireCook::Init() { id = ID::BONFIRE; }

bool IEBonFireCook::OnHandleInteractee(IObject& interactee) {
  const Ref<IOLogWood> log = interactee.As<IOLogWood>();
  if (!log || currentState != 0) return false;
  log->TryDestroyLog(fireParticles);
  return true;
}

void IOLogWood::Init() {
  IOSimple::Init();
  id = ID::SIMPLE;
  onReleaseFilter.AddInteractors({ID::BONFIRE});
  spawnPosition = Position();
}

void IOLogWood::Show(bool shown) {
  for (const Ref<SpriteRenderer>& picture : GetNode().GetAllInChildren<SpriteRenderer>(Search::All)) {
    picture->SetEnabled(shown);
  }
  ToggleAllColliders(shown);
}

void IOLogWood::TryDestroyLog() { TryDestroyLog(nullptr); }

// A log laid out in the room cannot name the bonfire's fire, so the bonfire hands its own.
void IOLogWood::TryDestroyLog(const Ref<ParticleSystem>& fire) {
  if (!particleEffect) particleEffect = fire;
  if (!spawnable) {
    DestroySceneObject();
    return;
  }
  // Out of sight while it burns, though not out of the room, so that leaving now still keeps it.
  SetParent(nullptr);
  Show(false);
  burning = true;
  if (particleEffect) particleEffect->lifetime = kFlareLifetime;
  CallLater(kRespawnTime, "setLog");
}

void IOLogWood::setLog() {
  CancelCalls("setLog");
  if (particleEffect) particleEffect->lifetime = 1;
  burning = false;
  Show(true);
  SetPosition(spawnPosition);
}

// Left while it burns, it is back in its place at the next visit.
void IOLogWood::OnSaving() {
  if (burning) setLog();
}

// ---- Spears

bool IESpearShelf::OnHandleInteractee(IObject& interactee) {
  const LerpFunction easing = interactee.Bottom() < Top() ? LerpFunction() : LerpFunction::GetGroundHitFunction();
  interactee.SetParent(this);
  const Vec3 at = GetNode().ToLocal(interactee.PositionAfterSettingBottom(Top() + localY));
  interactee.MoveToLocal({at.x, localY, localZ}, easing);
  return true;
}

void IOStoneSpear::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors({ID::SPEARSHELF});
}

// ---- Bats and weights

void IOBatsFlying::Init() {
  IOSimpleTap::Init();
  initialState = currentState;
  isStatic = true;
  onReleaseFilter.RemoveInteractors({ID::WALL, ID::GROUNDSURFACE, ID::GAP});
}

bool IOBatsFlying::OnTap(Vec2 worldPoint, int pointerId) {
  const bool taken = IOSimpleTap::OnTap(worldPoint, pointerId);
  IObject::Start(RevertToInitialState());
  return taken;
}

// A flight is over by the next visit: they are back where they hang, not flown off for good.
void IOBatsFlying::OnRestored() {
  currentState = initialState;
  IOSimpleTap::OnRestored();
}

Routine IOBatsFlying::RevertToInitialState() {
  co_await Seconds(kBatsBack);
  if (currentState != initialState) {
    currentState = initialState;
    UpdateState();
  }
}

void IOSimpleWeight::Init() {
  IOSimple::Init();
  speedMultiplier = Vec2(heaviness);
}

}  // namespace lumo::stone_age
