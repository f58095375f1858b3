/*
 * Runs the castle's dressing-room and bathroom things: a scrolling clothes rail, a shower head
 * with a drawn hose, a trolley, a cupboard, a broom, brushes, tissues, taps, a curtain and a
 * toilet seat. Pointer handlers on the rail only record where it should go or hand a cloth over,
 * and IUpdate then moves it. The shower rebuilds its curve whenever the head is picked up, moved
 * or let go of, or restored. Most carried things set an id and add to their release filter in
 * Init, which decides what they may be dropped on. Tapped things change currentState, and
 * UpdateState makes it visible.
 */
#include "islands/princess_castle/Household.h"

#include <cmath>

#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Define.h"
#include "engine/system/Clock.h"
#include "platform/AnalyticsManager.h"

namespace lumo::princess_castle {

namespace ID = core::ID;
using core::IEntity;
using core::IObject;
using core::LerpFunction;

LUMO_DEFINE(IEWardrobe_Princess);
LUMO_DEFINE(IOShower_Princess);
LUMO_DEFINE(IOTrolly_Princess);
LUMO_DEFINE(IOCupboard_Princess);
LUMO_DEFINE(IOBroom_Princess);
LUMO_DEFINE(IOBrush_Princess);
LUMO_DEFINE(IOTissue_Princess);
LUMO_DEFINE(IOTissue);
LUMO_DEFINE(IOTap_Princess);
LUMO_DEFINE(IOFrameTap_Princess);
LUMO_DEFINE(IOCurtainTap_Princess);
LUMO_DEFINE(IEToiletHelper);

// Shared by all helpers, so showing one toilet's seat also decides which clip the next toilet
// plays.
bool IEToiletHelper::onOff = true;

namespace {

constexpr float kHeldFollow = 1;      // of the way to the target, each frame, while a finger holds the rail
constexpr float kFlingFactor = 5;     // how far the rail goes on for the finger's last step
constexpr float kBounceStep = 0.05F;  // of the way, each frame
constexpr float kClothDepth = -1;     // in front of the rail
constexpr float kHeadTurn = -90;      // degrees, while the shower head is carried
constexpr int kFollowingPoints = 4;   // the first point that follows the head
constexpr int kHosePoints = 7;
constexpr float kShelvesCloseFirst = 0.3F;  // seconds before the door starts closing

}  // namespace

// ---- The clothes rail

void IEWardrobe_Princess::Init() {
  // Both positions start from where contents stands. IUpdate reuses the y and z of
  // newContentPosition in each frame, so the rail can move only in x.
  isStatic = true;
  id = ID::CLOTH_WARDROBE;
  list.clear();
  direct = LerpFunction::GetLerpFunction(Ease::linear, 1);
  bounceBack = LerpFunction::GetLerpFunction(Ease::outCubic, kBounceStep);
  if (contents) {
    targetPosition = contents->LocalPosition();
    newContentPosition = contents->LocalPosition();
  }
}

bool IEWardrobe_Princess::OnHandleInteractee(IObject& interactee) {
  if (!contents || &interactee == this) return false;
  // A hung cloth has no system of its own while it is on the rail; RemoveIObject gives it one
  // again.
  interactee.SetISystem(nullptr);
  // Erased before the search, so a cloth that is dropped here twice is moved within the list and
  // not listed twice.
  std::erase(list, Ref<IObject>(&interactee));
  // The new cloth goes before the first one whose x is greater. With clothes at -3, 0 and 3, one
  // dropped at 1 gets index 2, between 0 and 3; one dropped at 5 finds none and goes last.
  const float x = interactee.Position().x;
  const auto after =
      std::ranges::find_if(list, [x](const Ref<IObject>& cloth) { return cloth && cloth->Position().x > x; });
  AddIObject(interactee, static_cast<int>(after - list.begin()));
  UpdatePositions(bounceBack);
  return true;
}

void IEWardrobe_Princess::AddIObject(IObject& iObject, int i) {
  iObject.SetParent(this, contents);
  // The index is clamped, as inserting outside the list would be undefined; a negative one goes
  // first and one too large goes last.
  list.insert(list.begin() + std::clamp(i, 0, static_cast<int>(list.size())), &iObject);
}

// Undoes the hanging: the cloth leaves its parent, gets a system if it has none, and stops its
// routines so that none begun on the rail goes on. The others are not moved up here; the caller
// runs UpdatePositions for that.
void IEWardrobe_Princess::RemoveIObject(IObject& iObject) {
  iObject.SetParent(nullptr);
  if (!iObject.iSystem) iObject.SetISystem();
  iObject.StopAllRoutines();
  std::erase(list, Ref<IObject>(&iObject));
}

Ref<IObject> IEWardrobe_Princess::GetDragObject(Vec2 worldPoint) const {
  for (const Ref<IObject>& cloth : list) {
    if (cloth && cloth->TouchCollider().Contains(worldPoint)) return cloth;
  }
  return nullptr;
}

void IEWardrobe_Princess::UpdatePositions(const LerpFunction& lerp) {
  // Clothes that were destroyed or given another parent elsewhere are dropped here first, so the
  // loop below can use each entry without a null check.
  std::erase_if(list, [this](const Ref<IObject>& cloth) { return !cloth || cloth->parent != this; });
  // Lays the clothes out centred on contents. Four clothes 3 apart give a total of 12: hard limits
  // -6 and 6, and places at -4.5, -1.5, 1.5 and 4.5. With a view 10 wide, half is 5, so the soft
  // limits are -1 and 1.
  const float total = offsetBetweenObjects * static_cast<float>(list.size());
  leftLimit = -total / 2;
  rightLimit = total / 2;
  const float half = iSystem ? iSystem->cameraSize.x / 2 : 0;
  // When the clothes fit in the view, both soft limits become 0 and the rail comes to rest in the
  // middle. Without a system half is 0, and the soft limits equal the hard ones.
  leftLimitSoft = std::min(-total / 2 + half, 0.0F);
  rightLimitSoft = std::max(total / 2 - half, 0.0F);
  if (!contents) return;
  float x = -total / 2 + offsetBetweenObjects / 2;
  for (const Ref<IObject>& cloth : list) {
    const float y = contents->ToLocal(cloth->PositionAfterSettingBottom(verticalAlignment)).y;
    cloth->MoveToLocal({x, y, kClothDepth}, lerp);
    x += offsetBetweenObjects;
  }
}

Ref<IObject> IEWardrobe_Princess::OnPointerDown(Vec2 worldPoint, int pointerId) {
  // One finger at a time: a second pointer is refused until the first lets go or takes a cloth
  // away.
  if (dragPointerId != EMPTY || !contents) return nullptr;
  dragObject = GetDragObject(worldPoint);
  dragPointerId = pointerId;
  // The distance from finger to rail is kept through the drag, so the rail does not jump to the
  // finger.
  offset = Vec2(contents->Position()) - worldPoint;
  targetPosition = contents->LocalPosition();
  lastTouchX = currentTouchX = worldPoint.x;
  return this;
}

Ref<IObject> IEWardrobe_Princess::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  if (pointerId != dragPointerId) return nullptr;
  // The first move after touching a cloth takes it off. The exchange empties dragObject and the
  // pointer is freed before the handover, so the rail is ready for another finger while the cloth
  // gets this one through its own OnPointerDown.
  if (const Ref<IObject> cloth = std::exchange(dragObject, nullptr)) {
    dragPointerId = EMPTY;
    platform::AnalyticsManager::Builder("Cloth_Selected").Add("Name", cloth->Name()).Send();
    RemoveIObject(*cloth);
    // Closes the gap and narrows the limits, now that the list is one shorter.
    UpdatePositions(bounceBack);
    cloth->belongsToChild = true;
    return cloth->OnPointerDown(worldPoint, pointerId);
  }
  lastTouchX = currentTouchX;
  currentTouchX = worldPoint.x;
  const Vec3 world(offset.x + worldPoint.x, contents->Position().y, contents->Position().z);
  // IUpdate compares the target with a local position, so the world point is brought into the
  // space of contents' parent; with no parent the two are the same.
  const Ref<Node> above = contents->Parent();
  targetPosition = above ? above->ToLocal(world) : world;
  return this;
}

Ref<IObject> IEWardrobe_Princess::OnPointerUp(Vec2 /*worldPoint*/, int pointerId) {
  if (pointerId != dragPointerId) return nullptr;
  dragPointerId = EMPTY;
  dragObject = nullptr;
  // The fling comes from the last drag step alone. If the finger went from 2 to 2.2, the target
  // moves on by 1; if its last step was 0, the rail stays. IUpdate brings the result back within
  // the soft limits.
  targetPosition.x += kFlingFactor * (currentTouchX - lastTouchX);
  return this;
}

void IEWardrobe_Princess::IUpdate() {
  // A room that comes back hands the hub whatever it finds below the things it restored, the clothes on here too.
  for (const Ref<IObject>& cloth : list) {
    if (cloth && cloth->iSystem) cloth->SetISystem(nullptr);
  }
  if (!contents) return;
  const bool held = dragPointerId != EMPTY;
  // The soft limits hold only with no finger on the rail, so it can be pulled past them, up to the
  // hard limits, and comes back when let go.
  if (!held) targetPosition.x = std::clamp(targetPosition.x, leftLimitSoft, rightLimitSoft);
  const float now = contents->LocalPosition().x;
  // Held, the share is 1 and the rail stands at the target at once. Free, it goes a tenth of what
  // is left in each frame: from 0 towards 1 it reaches 0.1, then 0.19. The step is per frame, not
  // per second.
  const float x = std::clamp(now + (targetPosition.x - now) * (held ? kHeldFollow : kFree), leftLimit, rightLimit);
  contents->SetLocalPosition({x, newContentPosition.y, newContentPosition.z});
}

// ---- The shower head

void IOShower_Princess::Init() {
  IOSObject_Princess::Init();
  onReleaseFilter.AddInteractors({ID::SHOWERHANDLE});
  CatmulRom();
  // The number of samples at the start fixes how many positions the line has from then on. It must
  // be set before FollowHead, whose DrawHose cuts or fills the line to this count.
  c = static_cast<int>(newPoints.size());
  FollowHead();
}

void IOShower_Princess::OnSelected() {
  IOSObject_Princess::OnSelected();
  GetNode().SetRotation(RotationZ(kHeadTurn));
}

void IOShower_Princess::OnMoved(Vec2 moveVector) {
  IOSObject_Princess::OnMoved(moveVector);
  // Comes after the base handler, so that the hose is drawn to the place the head has after the
  // move.
  FollowHead();
}

void IOShower_Princess::OnReleased() {
  // Turned back upright before the base class handles the drop, so the drop is worked out with the
  // head unturned.
  GetNode().SetRotation(kNoRotation);
  IOSObject_Princess::OnReleased();
  FollowHead();
}

void IOShower_Princess::FollowHead() {
  // The loop below indexes the list up to its seventh point; with fewer, no hose is drawn.
  if (std::ssize(points) < kHosePoints) return;
  const Vec3 head = Position();
  for (int i = kFollowingPoints; i < kHosePoints; ++i) {
    if (!points[i]) continue;
    // The points lie on the side of the head away from world x 0. With point at 1, a head at -2
    // puts them at -3 and a head at 2 puts them at 3. Each keeps its own height.
    const float x = head.x < 0 ? head.x - point : head.x + point;
    points[i]->SetPosition({x, points[i]->Position().y, 0});
  }
  CatmulRom();
  DrawHose();
}

void IOShower_Princess::DrawHose() const {
  if (!lineObject) return;
  lineObject->useWorldSpace = true;
  // The sample count can change as the points move, since rounding may add one and coinciding
  // points drop a span. Extra samples are cut off, and missing ones repeat the last, so the line
  // keeps c positions unless there are no samples at all.
  lineObject->points.assign(newPoints.begin(), newPoints.begin() + std::min<std::ptrdiff_t>(c, std::ssize(newPoints)));
  if (std::ssize(lineObject->points) < c && !newPoints.empty()) lineObject->points.resize(c, newPoints.back());
}

// Gives the next knot: the distance between the points, raised to alpha, is added to t. With alpha
// at 0.5, points 4 apart put their knots 2 apart.
float IOShower_Princess::GetT(float t, Vec2 p0, Vec2 p1) const { return t + std::pow(glm::length(p1 - p0), alpha); }

void IOShower_Princess::CatmulRom() {
  newPoints.clear();
  const auto at = [this](size_t i) { return points[i] ? Vec2(points[i]->Position()) : Vec2(0); };
  // A count of zero or less becomes 1, as the step below divides by it.
  const float step = amountOfPoints > 0 ? amountOfPoints : 1;
  // Each window of four points draws only the stretch between its middle two, so seven points give
  // four stretches, from the second point to the sixth; the outermost ones just shape the bends.
  // Adding 3 to i, not taking it from the size, keeps the unsigned arithmetic right for short
  // lists.
  for (size_t i = 0; i + 3 < points.size(); ++i) {
    const Vec2 p0 = at(i), p1 = at(i + 1), p2 = at(i + 2), p3 = at(i + 3);
    const float t0 = 0;
    const float t1 = GetT(t0, p0, p1);
    const float t2 = GetT(t1, p1, p2);
    const float t3 = GetT(t2, p2, p3);
    // If the middle points coincide, their knots do too under a positive alpha, and there is
    // nothing to sample.
    if (t2 <= t1) continue;
    // Each span between two knots is a straight blend; where two knots meet, that span is a point.
    const auto blend = [](Vec2 a, Vec2 b, float ta, float tb, float t) {
      return tb > ta ? a * ((tb - t) / (tb - ta)) + b * ((t - ta) / (tb - ta)) : a;
    };
    // The end t2 is left to the next stretch, which starts there, so joints are not meant to be
    // sampled twice.
    for (float t = t1; t < t2; t += (t2 - t1) / step) {
      // Three blends of the points, two of those and one last give the sample. At t1 all of them
      // come to p1, so the curve passes through its inner points.
      const Vec2 a1 = blend(p0, p1, t0, t1, t);
      const Vec2 a2 = blend(p1, p2, t1, t2, t);
      const Vec2 a3 = blend(p2, p3, t2, t3, t);
      const Vec2 b1 = blend(a1, a2, t0, t2, t);
      const Vec2 b2 = blend(a2, a3, t1, t3, t);
      newPoints.push_back(blend(b1, b2, t1, t2, t));
    }
  }
}

// ---- The trolley

void IOTrolly_Princess::Init() {
  id = ID::SIMPLE;
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({ID::GROUND, ID::WALL, ID::GAP});
  speedMultiplier.y = 0;
  initPos = Position();
  const Ref<Node> above = GetNode().Parent();
  // The track is the entity it already belongs to, or else one found from the node above. initPos
  // is kept in the track's space, so the line moves along with the track.
  track = parent ? parent : above ? above->GetInParents<IEntity>() : nullptr;
  if (track) initPos = track->GetNode().ToLocal(initPos);
}

Vec3 IOTrolly_Princess::OnPositionUpdate(Vec3 newPosition) {
  float x = newPosition.x;
  if (leftSide && RightSide) {
    // The two ends may be set in either order; std::clamp needs the lower one first. With ends at
    // 5 and -2, an x of 7 becomes 5. If either is missing, x is not limited.
    const float left = std::min(leftSide->Position().x, RightSide->Position().x);
    const float right = std::max(leftSide->Position().x, RightSide->Position().x);
    x = std::clamp(x, left, right);
  }
  // Its line is where it stood in its track, which may have been put in its place since.
  const Vec3 line = track ? track->GetNode().ToWorld(initPos) : initPos;
  return IOSimple::OnPositionUpdate({x, line.y, line.z});
}

// Its track is built anew at each visit, where the trolley stood at first; it rolls back to where it was left. What its
// shelves held came back before, at the places where it was left with it, so it stays there.
void IOTrolly_Princess::FromJSON(const Json& record) {
  IOSimple::FromJSON(record);
  if (!record["pos"].IsArray()) return;
  std::vector<std::pair<Ref<IObject>, Vec3>> carried;
  for (const Ref<IObject>& thing : GetNode().GetAllInChildren<IObject>(Search::All)) {
    // Counts only things whose parent sits directly below the trolley, which are those on its
    // shelves. Their world places are noted before SetPosition, because moving the trolley takes
    // its children along.
    const bool onAShelf = thing->parent && thing->parent->GetNode().Parent() == &GetNode();
    if (thing.Get() != this && onAShelf) carried.emplace_back(thing, thing->Position());
  }
  SetPosition(record["pos"].AsVec3());
  // Each settles on its shelf again from where it was, now that the shelf is there too.
  for (const auto& [thing, at] : carried) {
    // Stopped first, so that an earlier move cannot carry the thing off from the place set next.
    thing->moveRoutine.Stop();
    thing->GetNode().SetPosition(at);
    thing->SettleOn(*thing->parent);
  }
}

// It stays on its line: let go, it rolls no further and stands where it is, back in its track as a part of it, which
// keeps it and what is on it.
void IOTrolly_Princess::OnReleased() {
  // The base OnReleased is not called, so none of its handling of a drop happens to the trolley.
  if (isStatic || !iSystem) return;
  if (track) GetNode().SetParent(track->GetNode());
  SetPosition(Position());
  PlayGroundHitSound();
}

// ---- The cupboard

void IOCupboard_Princess::Init() {
  shelvesGO = GetNode().Find("Shelves");
  IOCupboardDoor::Init();
}

bool IOCupboard_Princess::OnTap(Vec2 worldPoint, int /*pointerId*/) {
  // A touch on something within the cupboard is not taken as a tap on the door.
  if (IsOnChild(worldPoint)) return false;
  ++currentState;
  UpdateState();
  // Set after UpdateState, which still sees the door as it was before the tap. The routine it
  // starts reads the new value once its wait is over.
  isDoorOpen = currentState == 1;
  return true;
}

void IOCupboard_Princess::UpdateState() {
  // Read before the base call, in case that changes it. An open door is about to close, so its
  // shelves go after 0.3 seconds; a closed one shows them after delay.
  const bool wasOpen = isDoorOpen;
  IOCupboardDoor::UpdateState();
  Restart(showing, SetActiveShelves(wasOpen ? kShelvesCloseFirst : delay));
}

Routine IOCupboard_Princess::SetActiveShelves(float sec) {
  co_await Seconds(sec);
  if (shelvesGO) shelvesGO->SetActive(isDoorOpen);
}

// Back from a save, the door and its shelves are shown as they were at once, with no swing.
void IOCupboard_Princess::OnRestored() {
  IOCupboardDoor::OnRestored();
  showing.Stop();
  if (shelvesGO) shelvesGO->SetActive(isDoorOpen);
}

bool IOCupboard_Princess::ShelvesShown() const { return shelvesGO && shelvesGO->IsActiveSelf(); }

// ---- The broom

void IOBroom_Princess::Init() {
  IOSObject_Princess::Init();
  audioS = GetNode().Add<AudioSource>();
}

void IOBroom_Princess::OnSelected() {
  IOSObject_Princess::OnSelected();
  // With an animator the States are left alone; without one, two of them are needed to swap the
  // resting and the sweeping picture.
  if (animator) {
    animator->Play("anim1");
  } else if (States.size() >= 2) {
    if (States[0]) States[0]->SetActive(false);
    if (States[1]) States[1]->SetActive(true);
  }
  PlayBroomSound();
}

void IOBroom_Princess::PlayBroomSound() const {
  if (!audioS) return;
  // The old clip is stopped and cleared before the new one is looked up, so a sound that cannot be
  // found leaves the broom silent.
  audioS->Stop();
  audioS->clip = {};
  const Sound clip = core::SoundManager::GetAudioClip(broomSound.Key.Key());
  if (!clip) return;
  audioS->clip = clip;
  audioS->loop = broomSound.loop;
  audioS->volume = broomSound.volume;
  audioS->Play();
}

void IOBroom_Princess::OnReleased() {
  IOSObject_Princess::OnReleased();
  if (audioS) audioS->Stop();
  if (animator) {
    animator->Play("anim0");
  } else if (States.size() >= 2) {
    if (States[0]) States[0]->SetActive(true);
    if (States[1]) States[1]->SetActive(false);
  }
  if (iSystem) iSystem->Audio->Stop();
}

// ---- Brush and tissues

void IOBrush_Princess::Init() {
  IOSObject_Princess::Init();
  // Set after the base Init, so that this id stands. The holder is added to the places the base
  // class already allows.
  id = ID::PRINCESS_BRUSH;
  onReleaseFilter.AddInteractors({ID::PRINCESS_BRUSHHOLDER});
}

void IOTissue_Princess::Init() {
  IOSObject_Princess::Init();
  id = ID::TISSUE;
  onReleaseFilter.AddInteractors({ID::PRINCESS_TOILET});
}

bool IOTissue_Princess::OnDump() {
  DestroySceneObject();
  // The node is destroyed first; true reports that the tissue let itself be dumped.
  return true;
}

void IOTissue::Init() {
  IOSimple::Init();
  id = ID::TISSUE;
  onReleaseFilter.AddInteractors({ID::TOILET});
}

bool IOTissue::OnDump() {
  DestroySceneObject();
  return true;
}

// ---- Things that change at a tap

void IOTap_Princess::Init() {
  IOSimpleTap::Init();
  onReleaseFilter.AddInteractors({ID::TABLE_SHELF});
}

void IOFrameTap_Princess::Init() {
  IOSimpleTap::Init();
  onReleaseFilter.AddInteractors({ID::TABLE_SHELF});
}

void IOCurtainTap_Princess::Init() {
  IOSimpleTap::Init();
  audioSource = GetNode().GetOrAdd<AudioSource>();
}

void IOCurtainTap_Princess::UpdateState() {
  // Taps count upwards and the remainder brings them round: with two states, 2 becomes 0. A
  // negative remainder, such as that of -1, becomes 0 too.
  if (totalStates > 0) currentState = std::max(0, currentState % totalStates);
  GetNode().SetLocalPosition(currentState == 1 ? pos2 : pos1);
  if (!States.empty()) {
    for (int state = 0; state < std::ssize(States); ++state) {
      if (States[state]) States[state]->SetActive(state == currentState);
    }
  } else if (animator && currentState < std::ssize(tapTriggers)) {
    // A state with no trigger name plays the animation named after its number, such as "anim1".
    if (tapTriggers[currentState].empty()) {
      animator->Play(fmt::format("anim{}", currentState));
    } else {
      animator->SetTrigger(tapTriggers[currentState]);
    }
    // The animator branch ends here, so the curtain sound below goes only with States or the bare
    // change of place.
    return;
  }
  if (audioSource) {
    audioSource->clip = core::SoundManager::GetAudioClip("curtain");
    audioSource->Play();
  }
}

// ---- The toilet's seat

void IEToiletHelper::OnStart() { forSound = GetNode().GetOrAdd<AudioSource>(); }

void IEToiletHelper::EnableSeat() {
  if (seat) seat->SetActive(true);
  // The first call plays enableClip, the second disableClip, and so on in turn, though both calls
  // show the seat. DisableSeat plays nothing and leaves the turn alone.
  const Sound& clip = onOff ? enableClip : disableClip;
  onOff = !onOff;
  // The animation may call this before OnStart has run, so the source is also made here if needed.
  if (!forSound) forSound = GetNode().GetOrAdd<AudioSource>();
  forSound->clip = clip;
  forSound->Play();
}

void IEToiletHelper::DisableSeat() {
  if (seat) seat->SetActive(false);
}

}  // namespace lumo::princess_castle
