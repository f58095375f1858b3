/*
 * Runs a toy camera from tap to finished print. A tap opens the viewfinder, whose button starts
 * TakeScreenshot; that renders the view, stores it as a file, spawns a print showing the file and
 * lets it begin to fall. The number of photos left changes through shared photo events, not in the
 * shutter code. The simple variant skips the viewfinder and takes its picture straight from the
 * tap.
 */
#include "objects/library/photos/IOCamera.h"

#include "core/Utilities.h"
#include "core/sound/SoundManager.h"
#include "core/systems/InteractiveSystem.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Define.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "objects/library/photos/IOPhoto.h"
#include "platform/AnalyticsManager.h"
#include "shell/SceneBuilder.h"
#include "shell/storage/StorageManager.h"

namespace lumo::library {

namespace {

namespace ID = core::ID;

constexpr float kOpenZ = -47;
constexpr Vec2 kSnapMargin{5, 3};  // a viewfinder let go this near to an edge is set against it

constexpr float kChildFraming = 1.85F;  // half the height that a photo shows
constexpr float kAdultFraming = 2.18F;
constexpr float kShutterLag = 0.088F;  // seconds
constexpr int kBorder = 5;             // pixels; one more on the left

// A new photo only begins a slow fall before it is let go.
constexpr float kDisplayFloor = -10;
// At 0.2 of the way a second, the share of 0.1 below is reached after about half a second.
constexpr float kDisplaySpeed = 0.2F;  // of the way, each second
constexpr float kDisplayShare = 0.1F;

void PaintBorder(Texture& picture) {
  constexpr Color kInk{0, 0, 0, 1};
  const int width = picture.Width();
  const int height = picture.Height();
  picture.Fill(0, 0, width, kBorder, kInk);
  picture.Fill(0, height - kBorder, width, kBorder, kInk);
  picture.Fill(0, 0, kBorder + 1, height, kInk);
  picture.Fill(width - kBorder, 0, kBorder, height, kInk);
}

}  // namespace

LUMO_DEFINE(IOCamera);
LUMO_DEFINE(IOSimpleCamera);

void IOCamera::Init() {
  id = ID::CAMERA;
  onReleaseFilter.AddInteractors({ID::CAMERA, ID::DELETE, ID::GROUND, ID::WALL, ID::GROUNDSURFACE, ID::CHARACTER_HAND,
                                  ID::BOUNDARIES, ID::BASKET, ID::CHAIR, ID::DUSTBIN, ID::CONVEYOR_BELT, ID::GIFTPAPER,
                                  ID::GAP});
  animator = Get<Animator>();
  cam = focus->Get<Camera>();
  boxCollider2D = focus->Get<Collider>();
  particle = GetNode().GetInChildren<ParticleSystem>(Search::All);
  const Node& canvas = *GetNode().Find("Canvas");
  button = canvas.GetInChildren<Button>(Search::All);
  photoNumberText = canvas.GetInChildren<Text>(Search::All);
  quad = canvas.FindDeep("quad");

  // The whole open viewfinder can be dragged and tapped, not just the small camera in its middle.
  focus->SetLayer(core::kTouchableLayer);
  iSystem->RegisterTouchCollider(*boxCollider2D, *this);

  const Rect view = iSystem->Camera->View();
  viewArea = {{iSystem->Extent().min.x, view.min.y}, {iSystem->Extent().max.x, view.max.y}};

  // PressShutter does not lower the count itself: it raises Click, and this listener does so.
  Service<core::PhotoEvents>().Click.Add(this, [this] { DecreasePhotoCount(); });
  Service<core::PhotoEvents>().Dump.Add(this, [this] { IncreasePhotoCount(); });
  // Needs the viewfinder, quad, number and button found above, so it cannot move ahead of them.
  SetOpen(false);
  SetPhotoCount(kPhotosPerRoom);
  Start(CheckPhotoCountInScene());
}

// Photos that loading brings in would be missed if they were counted sooner. Three found in the
// room leave 7 of the 10.
Routine IOCamera::CheckPhotoCountInScene() {
  while (shell::SceneBuilder::IsSceneLoading()) co_await NextFrame();
  SetPhotoCount(kPhotosPerRoom - static_cast<int>(iSystem->GetNode().GetAllInChildren<IOPhoto>().size()));
}

void IOCamera::SetPhotoCount(int count) {
  photoCount = count;
  photoNumberText->text = std::to_string(count);
}

bool IOCamera::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  if (IsOpen()) {
    SetOpen(false);
    OnReleased();
  } else if (photoCount <= kPhotosPerRoom) {
    SetParent(nullptr);
    // A glide still under way would carry the camera off and undo the depth set next.
    moveRoutine.Stop();
    SetPosition(WithZ(Position(), kOpenZ));
    SetOpen(true);
    KeepViewfinderInSight();
  }
  return true;
}

void IOCamera::SetOpen(bool open) {
  focus->SetActive(open);
  quad->SetActive(open);
  photoNumberText->GetNode().SetActive(open);
  if (animator) animator->Play(open ? "anim1" : "anim0");
  if (!button) return;
  // Removing first keeps a single listener however often this is called; two would press the
  // shutter twice for one click.
  button->clicked.Remove(this);
  if (open) button->clicked.Add(this, [this] { PressShutter(); });
}

/// The camera is picked up by the first move and not by the press, so that a tap leaves it where it is.
Ref<core::IObject> IOCamera::OnPointerDrag(Vec2 worldPoint, int pointerId) {
  // The override of OnPointerDown only returns the camera, so the base press has to be made up for
  // here, ahead of the base drag.
  IOSimpleTap::OnPointerDown(worldPoint, pointerId);
  return IOSimpleTap::OnPointerDrag(worldPoint, pointerId);
}

void IOCamera::OnSelected() {
  platform::AnalyticsManager::Builder("Object_Selected")
      .Add("Name", Name())
      .Add("Hierarchy", core::GetAnalyticsName(*this))
      .Send();
  LogDebug("selected {}", Name());
  SetParent(nullptr);
  moveRoutine.Stop();
}

void IOCamera::OnReleased() { IsOpen() ? KeepViewfinderInSight() : IOSimpleTap::OnReleased(); }

// The centre is tested against the margin, but it is the box's edge that is set against the
// border. With a right border at 10 and a box 4 wide, a centre at 6 is past the limit of 5 and
// moves to 8, while one at 3 stays. Each axis is handled by itself, so a corner works too.
void IOCamera::KeepViewfinderInSight() {
  const Vec2 low = viewArea.min + kSnapMargin;
  const Vec2 high = viewArea.max - kSnapMargin;
  const Vec2 half = boxCollider2D->Size() / 2.0F;
  Vec3 position = Position();
  for (const int axis : {0, 1}) {
    if (position[axis] < low[axis]) {
      position[axis] = viewArea.min[axis] + half[axis];
    } else if (position[axis] > high[axis]) {
      position[axis] = viewArea.max[axis] - half[axis];
    }
  }
  SetPosition(position);
}

void IOCamera::PressShutter() {
  // The routine lasts until the print has been shown, so a second press does nothing before then.
  if (photoCount <= 0 || screenshotCoroutine) return;
  screenshotCoroutine = Start(TakeScreenshot());
  if (particle) particle->Play();
  // The file is named only after the shutter lag, when this has already lowered the count: with 10
  // left, the name gets 9.
  Service<core::PhotoEvents>().Click.Raise();
}

Routine IOCamera::TakeScreenshot() {
  cam->orthographicSize = isChildCharacter ? kChildFraming : kAdultFraming;
  co_await Seconds(kShutterLag);
  co_await EndOfFrame();
  Texture picture = cam->Render();
  PaintBorder(picture);
  const std::string file = UnusedFileName();
  // Must come before GetPhoto, which gives the print only the name of the file to show.
  shell::StorageManager::Write(file, picture.ToPng());
  co_await DisplayPhoto(GetPhoto(file));
  if (photoBooth) photoBooth->photoTaken();
}

/// A file stands for a photo that may lie in any room, since photos travel and take their file along when thrown away.
std::string IOCamera::UnusedFileName() const {
  std::string file = fmt::format("{}{}{}", iSystem->sceneId, photoCount, IOPhoto::kFileEnding);
  // With 9 left the name ends in 9, then 9_2, then 9_3, until one is free, so no stored picture is
  // overwritten.
  for (int number = 2; shell::StorageManager::IsFileExist(file); ++number) {
    file = fmt::format("{}{}_{}{}", iSystem->sceneId, photoCount, number, IOPhoto::kFileEnding);
  }
  return file;
}

IOPhoto& IOCamera::GetPhoto(const std::string& file) const {
  // Only x and y of the rest point matter, as the depth is taken from the quad.
  IOPhoto& print = Spawn(photo, WithZ(Position() + photoRestPoint, quad->Position().z));
  print.belongsToChild = true;
  print.Show(file);
  return print;
}

Routine IOCamera::DisplayPhoto(Ref<IOPhoto> print) {
  const Vec3 start = print->Position();
  for (float alpha = 0; alpha <= kDisplayShare; alpha += kFrameTime * kDisplaySpeed) {
    // The easing has barely begun at a share of 0.1: a fall from 0 to -10 has covered about 0.008.
    print->SetPosition({start.x, Eased(Ease::inOutQuart, start.y, kDisplayFloor, alpha), start.z});
    co_await NextFrame();
    // During the wait the print may have been destroyed, picked up or given a parent. Moving or
    // releasing it after that would take it from its new holder.
    if (!print || print->IsSelected() || print->parent) co_return;
  }
  print->OnReleased();
}

void IOSimpleCamera::Init() {
  IOCamera::Init();
  cameraClickSound = core::SoundManager::GetAudioKey(cameraClickSound, "camera click");
}

bool IOSimpleCamera::OnTap(Vec2 /*worldPoint*/, int /*pointerId*/) {
  PlaySound(cameraClickSound);
  if (animator) animator->Play("flash");
  // No Click is raised here, so this shot leaves the count alone and UnusedFileName tells the
  // files apart by its added number.
  screenshotCoroutine = Start(TakeScreenshot());
  return true;
}

}  // namespace lumo::library
