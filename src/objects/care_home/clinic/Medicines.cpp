#include "objects/care_home/clinic/Medicines.h"

#include "characters/CharacterBehaviour.h"
#include "characters/CharacterWeirdBehaviour.h"
#include "characters/wear/BodyWear.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Define.h"

namespace lumo::clinic {

using namespace core;
using characters::CharacterBehaviour;

namespace {

constexpr float kWeirdScale = 1.5F;
constexpr float kWeirdTime = 120;  // seconds
constexpr float kSeeThrough = 0.75F;
constexpr float kPoofTime = 0.2F;  // seconds before the band-aid is there
constexpr float kStepOut = -5;     // where the changed one comes out, from the booth

}  // namespace

LUMO_DEFINE(IOWeirdMedicine);
LUMO_DEFINE(IOMagicalFruits);
LUMO_DEFINE(IOInvisibleTablet);
LUMO_DEFINE(BandAidBox);
LUMO_DEFINE(IOClothesChanger);

void IOWeirdMedicine::Init() {
  IOSimple::Init();
  id = ID::TABLET;
  onReleaseFilter.AddInteractors({ID::CHARACTER_MOUTH});
}

bool IOWeirdMedicine::TabletEffect(CharacterBehaviour& eater, bool /*isNormalBehaviour*/) {
  character = eater;
  isNormal = isNormalTablet;
  if (isNormalTablet) {
    BackTONormal();
  } else {
    WeirdTabletBehaviour(kWeirdScale, kWeirdScale, kWeirdTime);
  }
  return isNormal;
}

void IOWeirdMedicine::WeirdTabletBehaviour(float x, float y, float t) const {
  CharacterBehaviour& eater = *character;
  characters::CharacterWeirdBehaviour* weird = eater.weirdBehaviour.Get();
  if (!weird) return;
  switch (keyValue) {
    case 1:
      weird->ScaleHead(x, y, t);
      break;
    case 2:
      weird->TransparentCharacter(kSeeThrough, t);
      break;
    case 3:
      weird->ScaleAnyTransform(eater.eyesTransform, x, y, t);
      break;
    case 4:
      weird->ScaleHands(eater.leftHand, eater.rightHand, x, y, t);
      break;
    case 5:
      weird->ScaleLegs(eater.leftLeg, eater.rightLeg, x, y, t);
      break;
    case 6:
      weird->ScaleAnyTransform(eater.noseTransform, x, y, t);
      break;
    case 7:
      weird->ScaleMouth(x, y, t);
      break;
    case 8:
      weird->ScaleHands(eater.leftHand, eater.rightHand, x - 1, y - 1, t);
      break;
    case 9:
      weird->ScaleLegs(eater.leftLeg, eater.rightLeg, x - 1, y - 1, t);
      break;
    default:
      break;
  }
}

/// Everything but the nose, which goes back at the end of its own time.
void IOWeirdMedicine::BackTONormal() const {
  CharacterBehaviour& eater = *character;
  characters::CharacterWeirdBehaviour* weird = eater.weirdBehaviour.Get();
  if (!weird) return;
  weird->ScaleHead(1, 1, 0);
  weird->ScaleEntireCharacter(1, 1, 0);
  weird->ScaleAnyTransform(eater.eyesTransform, 1, 1, 0);
  weird->ScaleHands(eater.leftHand, eater.rightHand, 1, 1, 0);
  weird->ScaleLegs(eater.leftLeg, eater.rightLeg, 1, 1, 0);
  weird->ScaleMouth(1, 1, 0);
  weird->TransparentCharacter(1, 0);
}

void IOInvisibleTablet::Init() {
  IOSimple::Init();
  id = ID::TABLET;
  onReleaseFilter.AddInteractors({ID::CHARACTER_MOUTH});
}

bool IOInvisibleTablet::TabletEffect(CharacterBehaviour& eater, bool isNormalBehaviour) {
  characters::WearablesData_Base* worn = eater.Wearables();
  const auto* slots = dynamic_cast<characters::WearablesData*>(worn);
  const Ref<IOSimple> hat = slots ? slots->headWearHandler.current : nullptr;
  if (!hat || hat->id != ID::HEAD_WEAR_SPECIAL) eater.Start(eater.InvisibleToVisible());
  return isNormalBehaviour;
}

bool BandAidBox::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  // A second tap while it opens makes nothing more.
  if (!isOpening) {
    isOpening = true;
    Start(ShowBandAid());
  }
  return true;
}

Routine BandAidBox::ShowBandAid() {
  if (poof) poof->Play("anim0");
  co_await Seconds(kPoofTime);
  // What the box became is the child's, kept by the room like anything a touch has made.
  IObject& made = Spawn(bandAid, Position());
  made.GetNode().SetRotation(Quat(1, 0, 0, 0));
  DestroySceneObject();
}

void IOClothesChanger::Init() {
  IOWrapper::Init();
  id = ID::CLOTHESCHANGER;
  onReleaseFilter.AddInteractors({ID::CHARACTER});
}

bool IOClothesChanger::OnHandleInteractee(IObject& interactee) {
  if (interactee.id != ID::CHARACTER) return false;
  // Inside for a moment, but not the booth's: it keeps nobody, and what they wear is theirs wherever they go.
  interactee.SetPosition(Position() + Vec3(0, 0, 0.01F));
  if (clothes) {
    // Let go over the one standing inside, the new clothes dress them, as any clothes would.
    IObject& made = Spawn(clothes, Position());
    made.GetNode().SetRotation(Quat(1, 0, 0, 0));
    made.SetParent(this);
    made.OnReleased();
    // Clothes that dressed nobody (a baby, an animal) are not left behind in the booth, where nothing keeps them.
    if (made.GetNode().Parent().Get() == &GetNode()) made.DestroySceneObject();
  }
  interactee.MoveTo(Position() + Vec3(kStepOut, 0, 0));
  if (const Ref<Animator> animator = Get<Animator>()) animator->Replay("change");
  return true;
}

}  // namespace lumo::clinic
