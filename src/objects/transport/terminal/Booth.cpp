/*
 * The photo booth seats a person through its chair base, then a routine closes the curtain and
 * starts the camera, handing it the booth so that photoTaken can open the curtain again. The wall,
 * scanner and table are small variations on their bases: the wall stills a person's animation, the
 * scanner reacts to its surface's attach event, and the table widens where it may be put.
 */
#include "objects/transport/terminal/Booth.h"

#include "characters/CharacterBehaviour.h"
#include "core/sound/SoundManager.h"
#include "core/surfaces/IECounterStandingSurface.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Define.h"

namespace lumo::terminal {

using namespace core;

LUMO_DEFINE(PhotoBooth);
LUMO_DEFINE(PotoBoothWall);
LUMO_DEFINE(IOScanner);
LUMO_DEFINE(IOSmallTable);

namespace {

constexpr float kCurtainDelay = 0.2F;  // seconds before the curtain closes, and again before the photo

}  // namespace

// The photo booth

void PhotoBooth::Init() {
  IOChair::Init();
  isStatic = true;
  if (curtain) curtain->Play("OpenAnimation");
}

bool PhotoBooth::OnHandleInteractee(IObject& interactee) {
  if (!IOChair::OnHandleInteractee(interactee)) return false;
  if (iOCamera) {
    const Ref<Node> rig = interactee.GetNode().Find("Rig");
    // A rig scaled below 1 in x counts as a child: 0.8 does, 1 does not, and neither does a thing
    // without a rig.
    iOCamera->isChildCharacter = rig && rig->LocalScale().x < 1;
  }
  Start(TakePhoto());
  return true;
}

Routine PhotoBooth::TakePhoto() {
  co_await Seconds(kCurtainDelay);
  if (curtain) curtain->Play("CloseAnimation");
  co_await Seconds(kCurtainDelay);
  // With no photo left, or one on its way, there is nothing to wait for: the curtain opens again.
  if (!iOCamera || iOCamera->photoCount < 1 || iOCamera->screenshotCoroutine) {
    photoTaken();
    co_return;
  }
  // The handle is kept in the camera itself, where the test above finds it, so another sitter does
  // not start a second shot over a running one.
  iOCamera->screenshotCoroutine = iOCamera->Start(iOCamera->TakeScreenshot());
  iOCamera->photoBooth = As<library::IPhotoBooth>();
  if (iOCamera->particle) iOCamera->particle->Play();
  Service<PhotoEvents>().Click.Raise();
}

void PhotoBooth::photoTaken() {
  if (curtain) curtain->Play("OpenAnimation");
}

// Its back wall

bool PotoBoothWall::OnHandleInteractee(IObject& interactee) {
  // The base's answer is not used: the wall reports the thing as handled either way.
  IEWall::OnHandleInteractee(interactee);
  if (const Ref<characters::CharacterBehaviour> person = interactee.GetNode().Get<characters::CharacterBehaviour>()) {
    if (person->animator) person->animator->Play("NoAnim");
  }
  return true;
}

// The scanner

void IOScanner::Init() {
  isStatic = true;
  animator = GetNode().GetInChildren<Animator>();
  scanSound = SoundManager::GetAudioKey(scanSound, "mixer");
  if (standingSurface)
    standingSurface->OnCharacterAttached.Add(this, [this](IObject& thing) { OnCharacterAttached(thing); });
}

void IOScanner::OnCharacterAttached(IObject& /*thing*/) {
  if (animator) animator->Replay("anim1");
  PlaySound(scanSound);
}

// The small table

void IOSmallTable::Init() {
  IOChair::Init();
  // These are added after the base has set up its own filter, so they extend whatever it allows.
  onReleaseFilter.AddInteractors({ID::GROUNDSURFACE, ID::GAP});
}

void IOSmallTable::OnSelected() {
  IOChair::OnSelected();
  // This comes after the base call, so the main collider ends up on whatever the base did with it.
  MainCollider().SetEnabled(true);
}

}  // namespace lumo::terminal
