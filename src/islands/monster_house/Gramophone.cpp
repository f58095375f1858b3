/*
 * Puts a record on a gramophone or on its stand, and starts or stops the show that goes with the
 * music. Both holders work through the same two functions: OnHandleInteractee hands its fields to
 * TakeRecord, and OnChildRemoved hands them to LoseRecord after the base class has run. Both also
 * take the same id in Init, the one that the record's release filter names, so a record can be let
 * go on either.
 */
#include "islands/monster_house/Gramophone.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Define.h"
#include "islands/monster_house/HoldPoint.h"

namespace lumo::islands {

using core::IEntity;
using core::IObject;
namespace ID = core::ID;

LUMO_DEFINE(IOGramophone);
LUMO_DEFINE(IOCDHolder);
LUMO_DEFINE(IOGramophoneCD);

namespace {

constexpr int kPlayingOrder = 6;  // a playing record is drawn over its gramophone

/// Takes a record and, on an instrument, starts the music.
bool TakeRecord(IEntity& holder, IObject& interactee, Vec3 holdPoint, bool isInstrument, const Ref<Animator>& anim,
                const Ref<Node>& particles, Ref<IOGramophoneCD>& cd) {
  const Ref<IOGramophoneCD> record = interactee.As<IOGramophoneCD>();
  if (IsOccupied(holder) || interactee.id != ID::GRAMOPHONE_CD || !record) return false;
  // Set only past the check above, so a refused object leaves the reference to the last record as
  // it was.
  cd = record;
  // Placed first: being given to the holder again counts as leaving it, which would stop the music.
  PlaceAtHoldPoint(holder, interactee, holdPoint);
  // An instrument without particles still takes the record, but neither animates nor raises it.
  if (isInstrument && particles) {
    if (anim && anim->HasState("anim1")) anim->Play("anim1");
    if (record->cd_sprite) record->cd_sprite->sortingOrder = kPlayingOrder;
    particles->SetActive(true);
  }
  return true;
}

/// The record is taken off: the music stops.
void LoseRecord(IEntity& child, bool isInstrument, const Ref<Animator>& anim, const Ref<Node>& particles,
                const Ref<IOGramophoneCD>& cd) {
  // Other things may leave the holder too; only a record going stops the show.
  if (!child.As<IOGramophoneCD>() || !isInstrument || !particles) return;
  if (anim && anim->HasState("anim0")) anim->Play("anim0");
  // cd still points to the record after it has left, so a set cd does not prove that one is on.
  if (cd && cd->cd_sprite) cd->cd_sprite->sortingOrder = 0;
  particles->SetActive(false);
}

}  // namespace

void IOGramophone::Init() {
  id = ID::CD_HOLDER;
  isStatic = true;
  pickSound = dropSound = {};
  anim = Get<Animator>();
  // An animator that is already set is kept; the record's animations go through anim either way.
  if (!animator) animator = anim;
  if (particles) particles->SetActive(false);
}

bool IOGramophone::OnHandleInteractee(IObject& interactee) {
  return TakeRecord(*this, interactee, holdPoint, isInstrument, anim, particles, cd);
}

void IOGramophone::OnChildRemoved(IEntity& child) {
  IOSimpleTap::OnChildRemoved(child);
  LoseRecord(child, isInstrument, anim, particles, cd);
}

void IOCDHolder::Init() {
  id = ID::CD_HOLDER;
  isStatic = true;
  // Looked up on the gramophone's node, so it does not matter whether the gramophone's own Init
  // has run yet.
  if (gramaphone) anim = gramaphone->Get<Animator>();
  if (particles) particles->SetActive(false);
}

bool IOCDHolder::OnHandleInteractee(IObject& interactee) {
  return TakeRecord(*this, interactee, holdPoint, isInstrument, anim, particles, cd);
}

void IOCDHolder::OnChildRemoved(IEntity& child) {
  IOSimple::OnChildRemoved(child);
  LoseRecord(child, isInstrument, anim, particles, cd);
}

void IOGramophoneCD::Init() {
  IOSimple::Init();
  id = ID::GRAMOPHONE_CD;
  cd_sprite = Get<SpriteRenderer>();
  if (cd_sprite) cd_sprite->sortingOrder = 0;
  onReleaseFilter.AddInteractors({ID::CD_HOLDER});
}

}  // namespace lumo::islands
