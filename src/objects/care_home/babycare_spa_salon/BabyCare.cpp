/*
 * Drives a tub where new-borns float, a bath with foam that changes colour, shampoo, a milk
 * bottle, a scale and a pacifier box. Most react when something is dropped on them or held over a
 * partner, and effects that take time run as routines. Since a baby or a drop may go while a
 * routine waits, those references are tested again afterwards. The foam and bubble routines are
 * kept in handles so that a newer event can stop them.
 */
#include "objects/care_home/babycare_spa_salon/BabyCare.h"

#include <algorithm>
#include <cmath>

#include "core/entities/IEBed.h"
#include "core/systems/InteractiveSystem.h"
#include "core/systems/TrashSystem.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "engine/scene/Template.h"
#include "engine/system/Random.h"
#include "engine/ui/Text.h"

namespace lumo::care_home {

using namespace core;

namespace {

constexpr float kBobShare = 0.125F;               // of a new-born's height
constexpr float kFloatLine = 0.1F;                // above the tub's foot, at rest
constexpr float kSettleStep = 0.1F;               // of the way into the water per frame
constexpr float kInFront = 0.5F;                  // nearer than the tub, for what it sets down at its foot
constexpr float kFoamStep = 0.01F;                // seconds between the steps toward a bomb's colour
constexpr float kFoamReturnStep = 0.5F;           // and back
constexpr float kFoamReturnEnd = 2;               // the blend at which the way back ends
constexpr float kShampooTilt = 40;                // degrees
constexpr float kDropDelay = 0.2F;                // seconds before the drop falls
constexpr float kDropTime = 0.5F;                 // and then it is gone
constexpr float kBubblesAfter = 1;                // seconds that the bubbles go on once the bottle is away
constexpr float kLightest = 3, kHeaviest = 4.2F;  // a new-born's weight
constexpr float kPoofTime = 0.2F;                 // seconds before the pacifier is there
constexpr std::string_view kNoWeight = ".....";

}  // namespace

LUMO_DEFINE(Bathtube);
LUMO_DEFINE(IEBabyBathTub);
LUMO_DEFINE(IOBathBomb);
LUMO_DEFINE(ShampooEffect);
LUMO_DEFINE(IOShampoo);
LUMO_DEFINE(MilkBottle);
LUMO_DEFINE(Babyweighingmachine);
LUMO_DEFINE(IOPacifierBox);

// ---- The bathtub

void Bathtube::Init() {
  id = ID::BATHPOOL;
  onReleaseFilter.AddInteractors({ID::BABY_CHARACTER, ID::SIMPLE});
  // Kept above zero because Float divides by it.
  halfPoolWidth = std::max(Width() / 2, 0.01F);
}

bool Bathtube::OnHandleInteractee(IObject& interactee) {
  if (interactee.id != ID::NEW_BORN_BABY_CHARACTER) return false;
  if (interactee.Left() < Left() || interactee.Right() > Right()) {
    SetDownInFront(interactee);
    return false;
  }
  interactee.SetParent(this);
  // A baby let go again while still in the tub is not listed twice.
  if (std::ranges::find(child, Ref<IObject>(interactee)) == child.end()) child.emplace_back(interactee);
  // The latest arrival sets the bob for all: a height of 2 gives 0.25.
  amplitude = kBobShare * interactee.Height();
  const Vec3 local = interactee.LocalPosition();
  // The move takes time, so the baby may have been lifted out before it ends; floating starts only
  // if it is still the tub's.
  interactee.MoveToLocal({local.x, 0, local.z}, {.step = kSettleStep, .OnFinish = [tub = Ref(this)](IObject& baby) {
                                                   if (tub && baby.parent == tub.Get()) tub->BeginFloat(baby);
                                                 }});
  return true;
}

bool Bathtube::OnObstructInteractee(IObject& interactee) {
  SetDownInFront(interactee);
  return IObject::OnObstructInteractee(interactee);
}

void Bathtube::SetDownInFront(IObject& thing) {
  const Vec3 resting = thing.PositionAfterSettingBottom(Bottom());
  thing.MoveTo({resting.x, resting.y, Position().z - kInFront});
}

void Bathtube::BeginFloat(IObject& baby) {
  std::erase_if(floaters, [&](const Floater& each) { return each.baby.Get() == &baby; });
  floaters.push_back({baby, Start(Float(baby))});
}

// x is read once, from the tub's origin, and stays fixed. With a half width of 2 and x at 1 the
// buoyancy is 0.5, so an amplitude of 0.25 moves the baby 0.125 either side of kFloatLine; at the
// half width or beyond it is 0 and the baby lies still.
Routine Bathtube::Float(Ref<IObject> baby) {
  const float x = baby->LocalPosition().x;
  const float buoyancy = std::max(0.0F, 1 - std::abs(x) / halfPoolWidth);
  float time = 0;
  while (baby && baby->parent == this) {
    baby->SetLocalPosition({x, kFloatLine + std::sin(time) * amplitude * buoyancy, localZ});
    time += kFrameTime;
    co_await NextFrame();
  }
}

// Routines are stopped before their entries go, since the handles are lost with them. Entries
// whose baby no longer exists are cleared out as well.
void Bathtube::OnChildRemoved(IEntity& removed) {
  IObject::OnChildRemoved(removed);
  std::erase_if(child, [&](const Ref<IObject>& each) { return !each || each.Get() == &removed; });
  for (Floater& each : floaters) {
    if (each.baby.Get() == &removed) each.routine.Stop();
  }
  std::erase_if(floaters, [&](const Floater& each) { return !each.baby || each.baby.Get() == &removed; });
}

// ---- The baby's bath and its bombs

void IEBabyBathTub::Init() {
  id = ID::BABY_BATHTUB;
  // Taken once, before a bomb can tint the foam, so the way back leads to the first colour however
  // many bombs follow.
  originalFoamColor = currentFoamColor = FoamColor();
}

Color IEBabyBathTub::FoamColor() const { return foam ? foam->color : kWhite; }

void IEBabyBathTub::SetFoam(Color color) const {
  if (foam) foam->color = color;
}

bool IEBabyBathTub::OnHandleInteractee(IObject& interactee) {
  const Ref<IOBathBomb> bomb = interactee.As<IOBathBomb>();
  if (!bomb) return false;
  // Starts from the colour on show, so a second bomb midway blends on without a jump. The old
  // routine is stopped, or both would write to the foam.
  currentFoamColor = FoamColor();
  running.Stop();
  running = Start(ChangeFoamColor(bomb->bathbombColor));
  if (iSystem && iSystem->Trash) iSystem->Trash->Dump(interactee);
  return true;
}

// The blend grows by kFrameTime a step and stays below colorChangeTime, so with that at 1 the foam
// stops short of the full target.
Routine IEBabyBathTub::ChangeFoamColor(Color target) {
  float factor = 0;
  while (factor < colorChangeTime) {
    SetFoam(Lerp(currentFoamColor, target, factor));
    factor += kFrameTime;
    co_await Seconds(kFoamStep);
  }
  currentFoamColor = FoamColor();
  // Kept in running too, so that a bomb dropped on the way back can stop it.
  running = Start(ChangeFoamColorToOriginal());
}

Routine IEBabyBathTub::ChangeFoamColorToOriginal() {
  float factor = 0;
  while (true) {
    SetFoam(Lerp(currentFoamColor, originalFoamColor, factor));
    factor += kFrameTime;
    co_await Seconds(kFoamReturnStep);
    if (factor >= kFoamReturnEnd) break;
  }
}

void IOBathBomb::Init() {
  IOSimple::Init();
  onReleaseFilter.AddInteractors({ID::BABY_BATHTUB});
}

// ---- Shampoo

void ShampooEffect::Init() { id = ID::BABY_BATHTUBE; }

void IOShampoo::Init() {
  IOSimple::Init();
  id = ID::SHAMPOO;
  onReleaseFilter.AddInteractors({ID::BABY_BATHTUBE});
  if (particle) bubbles = particle->GetInChildren<ParticleSystem>(Search::All);
}

bool IOShampoo::OnHoverEnter(IEntity& interactor) {
  if (interactor.id != ID::BABY_BATHTUBE) return false;
  // Coming back within the second cancels the pending stop, which would otherwise cut off the
  // bubbles just restarted.
  stopping.Stop();
  if (bubbles) bubbles->Play();
  isTipped = true;
  SetLocalRotationLerped(RotationZ(kShampooTilt));
  // One drop for each time it enters; the handle is not kept, so leaving early does not call the
  // drop back.
  Start(Liquid());
  return true;
}

bool IOShampoo::OnHover(IEntity& interactor) { return interactor.id == ID::BABY_BATHTUBE; }

void IOShampoo::OnHoverExit(IEntity& interactor) {
  // This runs on leaving other partners too, so isTipped tells whether there is a tilt to undo.
  if (isTipped) SetLocalRotationLerped(kNoRotation);
  isTipped = false;
  stopping = Start(StopBubbles());
  IOSimple::OnHoverExit(interactor);
}

Routine IOShampoo::Liquid() {
  co_await Seconds(kDropDelay);
  if (!liquiddrop || !droparea) co_return;
  const Ref<Node> drop =
      lumo::Instantiate(*FindTemplate(liquiddrop.Guid()), {.position = droparea->Position(), .rotation = kNoRotation});
  co_await Seconds(kDropTime);
  if (drop) drop->Destroy();
}

Routine IOShampoo::StopBubbles() {
  co_await Seconds(kBubblesAfter);
  if (bubbles) bubbles->Stop();
}

// ---- The milk bottle

void MilkBottle::Init() {
  IOGlass::Init();
  onReleaseFilter.AddInteractors({ID::NEW_BORN_BABY_CHARACTER, ID::NEW_BORN_BABY_MOUTH});
  if (filler && milk.a > 0) {
    filler->color = milk;
    FillUp();
  }
}

namespace {

/// An ordinary mouth does not drink from a baby's bottle, and a baby drinks with its mouth, not its body.
bool IsRefusedByBottle(const IEntity& partner) {
  return partner.id == ID::CHARACTER_MOUTH || partner.id == ID::NEW_BORN_BABY_CHARACTER;
}

}  // namespace

bool MilkBottle::OnHoverEnter(IEntity& interactor) {
  if (IsRefusedByBottle(interactor)) return false;
  if (interactor.id != ID::NEW_BORN_BABY_MOUTH) return IOGlass::OnHoverEnter(interactor);
  DrinkIt();
  return true;
}

bool MilkBottle::OnHover(IEntity& interactor) {
  if (IsRefusedByBottle(interactor)) return false;
  if (interactor.id != ID::NEW_BORN_BABY_MOUTH) return IOGlass::OnHover(interactor);
  // Once empty, the bottle stops answering the mouth; until then drinking goes on with each hover
  // call.
  if (!HasLiquid()) return false;
  DrinkIt();
  return true;
}

// ---- The scale

void Babyweighingmachine::Init() {
  id = ID::BODYWEIGHT;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::DELETE, ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::CHARACTER_HAND,
                                  ID::BOUNDARIES, ID::BASKET, ID::CHAIR, ID::DUSTBIN, ID::CONVEYOR_BELT, ID::GIFTPAPER,
                                  ID::GAP, ID::TRASH, ID::LUGGAGECARRIER, ID::SIMPLE});
  if (mytext) mytext->SetText(std::string(kNoWeight));
}

// The first baby of a template draws a weight and later ones share it. With modulus 10 a draw of
// 3.4567 becomes 34.567, rounds to 35 and is kept as 3.5. A modulus below 1 counts as 1, which
// avoids dividing by zero and gives whole kilograms.
float Babyweighingmachine::WeightOf(const std::string& guid) {
  if (const auto known = database.find(guid); known != database.end()) return known->second;
  const float drawn = Random().Range(kLightest, kHeaviest);
  const auto steps = static_cast<float>(std::max(modulus, 1));
  const float weight = std::nearbyint(drawn * steps) / steps;  // halves go to the even neighbour
  database.emplace(guid, weight);
  return weight;
}

void Babyweighingmachine::IUpdate() {
  const Ref<IObject> baby = bed ? bed->GetCharacter() : nullptr;
  if (baby) {
    // Looked up once on arrival, not on each update; the flag falls when the bed is empty, ready
    // for the next baby.
    if (!characterpresent) {
      random = WeightOf(baby->templateGuid);
      characterpresent = true;
    }
    if (mytext) mytext->SetText(fmt::format("{:g} kg", random));
  } else {
    characterpresent = false;
    if (mytext) mytext->SetText(std::string(kNoWeight));
  }
  IObject::IUpdate();
}

std::string Babyweighingmachine::Shown() const { return mytext ? mytext->text : std::string(); }

// ---- The pacifier box

bool IOPacifierBox::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // A second tap while it opens makes nothing more.
  if (!isOpening) {
    // Not reset, because the box destroys itself when the routine ends.
    isOpening = true;
    Start(ShowPacifier());
  }
  return true;
}

Routine IOPacifierBox::ShowPacifier() {
  if (poof) poof->Play("anim0");
  co_await Seconds(kPoofTime);
  // What the box became is the child's, kept by the room like anything a touch has made.
  IObject& made = Spawn(pacifier, Position());
  made.GetNode().SetRotation(kNoRotation);
  made.OnReleased();
  // Comes last, as the position and template used above belong to the box.
  DestroySceneObject();
}

}  // namespace lumo::care_home
