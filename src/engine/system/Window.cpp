#include "engine/system/Window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/system/BufferParts.h"
#include "engine/system/Environment.h"

namespace lumo {
namespace {

constexpr glm::ivec2 kDefaultSize{1280, 720};
constexpr glm::ivec2 kSmallestSize{480, 360};
constexpr float kNarrowest = 4.0F / 3;
constexpr float kWidest = 2.4F;  // screens sold as 21:9 go up to here

[[noreturn]] void Fail(const std::string& what) { throw DisplayError(what + " (" + SDL_GetError() + ")."); }

void RequestContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// Without a display SDL falls back on drivers that show nothing, where the game would run unseen for ever.
bool FellBackOnNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

SDL_Sensor* OpenAccelerometer() {
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
  }
  return nullptr;
}

/// The sensor reports the push against gravity, along the axes of the device held upright.
Vec3 TiltFrom(Vec3 push, SDL_DisplayOrientation orientation) {
  const Vec3 pull = -push / SDL_STANDARD_GRAVITY;
  if (orientation == SDL_ORIENTATION_LANDSCAPE) return {-pull.y, pull.x, pull.z};
  if (orientation == SDL_ORIENTATION_LANDSCAPE_FLIPPED) return {pull.y, -pull.x, pull.z};
  return pull;
}

void HandleKey(const SDL_KeyboardEvent& key, Input& input) {
  const SDL_Keycode code = key.keysym.sym;
  if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat) input.PressBack();
  if (code == SDLK_BACKSPACE) input.Type("\b");
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) input.Type("\n");
}

}  // namespace

/// What SDL handed out, given back in the right order however far the opening got.
struct Window::Device {
  Uint32 subsystems = 0;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  SDL_Sensor* accelerometer = nullptr;
  std::optional<BufferParts> bufferParts;

  bool Start(Uint32 subsystem) {
    const bool started = SDL_InitSubSystem(subsystem) == 0;
    if (started) subsystems |= subsystem;
    return started;
  }

  ~Device() {
    if (accelerometer) SDL_SensorClose(accelerometer);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(subsystems);
  }
};

Window::Window(const Options& options) : device(std::make_unique<Device>()) {
  const bool offscreen = options.mode == Mode::Offscreen;
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
#ifdef __LINUX__
  // Wayland's library prints a complaint of its own when it is tried without a session.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
  // A finger must not also be the mouse, nor the mouse a finger.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (!device->Start(SDL_INIT_VIDEO)) Fail("There is no display to show the game on");
  if (FellBackOnNoDisplay()) throw DisplayError("There is no display to show the game on.");
  Open(options);
  if (!offscreen && device->Start(SDL_INIT_SENSOR)) device->accelerometer = OpenAccelerometer();
}

Window::~Window() = default;

namespace {

/// The screen's usable area (without panels and docks), or a default-sized one where SDL cannot say.
SDL_Rect UsableArea(int display) {
  SDL_Rect area{0, 0, kDefaultSize.x, kDefaultSize.y};
  if (SDL_GetDisplayUsableBounds(display, &area) != 0 || area.w <= 0 || area.h <= 0) {
    area = {0, 0, kDefaultSize.x, kDefaultSize.y};
  }
  return area;
}

/// The default shape, as large as it may be up to its default size, inside that room.
glm::ivec2 FitWithin(glm::ivec2 room) {
  const float scale =
      std::min({1.0F, static_cast<float>(room.x) / kDefaultSize.x, static_cast<float>(room.y) / kDefaultSize.y});
  return glm::max(glm::ivec2(glm::floor(Vec2(kDefaultSize) * scale)), glm::ivec2(1));
}

/// Frames, title bars and panels are only known once the window is up; it is then moved and shrunk until it, with its
/// frame, lies inside the usable area.
void FitWindow(SDL_Window* window, const SDL_Rect& area) {
  SDL_PumpEvents();
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  const glm::ivec2 size = FitWithin({area.w - left - right, area.h - top - bottom});
  SDL_SetWindowSize(window, size.x, size.y);
  SDL_SetWindowPosition(window, area.x + left + (area.w - left - right - size.x) / 2,
                        area.y + top + (area.h - top - bottom - size.y) / 2);
}

}  // namespace

void Window::Open(const Options& options) {
  RequestContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  const bool fullscreen = options.mode == Mode::Fullscreen;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  constexpr int kDisplay = 0;
  // An offscreen window has no screen to fit. A full screen one covers the screen from the start, as without a window
  // manager nobody else makes it do so.
  SDL_Rect area{0, 0, kDefaultSize.x, kDefaultSize.y};
  if (options.mode == Mode::Windowed) area = UsableArea(kDisplay);
  if (fullscreen && SDL_GetDisplayBounds(kDisplay, &area) != 0) area = {0, 0, kDefaultSize.x, kDefaultSize.y};
  const glm::ivec2 size = fullscreen ? glm::ivec2(area.w, area.h) : FitWithin({area.w, area.h});
  device->window = SDL_CreateWindow(options.title.c_str(), area.x + (area.w - size.x) / 2,
                                    area.y + (area.h - size.y) / 2, size.x, size.y, flags);
  if (!device->window) Fail("The game's window could not be opened");
  SDL_SetWindowMinimumSize(device->window, std::min(kSmallestSize.x, size.x), std::min(kSmallestSize.y, size.y));
  if (options.mode == Mode::Windowed) FitWindow(device->window, area);
  device->context = SDL_GL_CreateContext(device->window);
  if (!device->context) Fail("The display does not offer OpenGL ES 3.0");
  SDL_GL_SetSwapInterval(1);
  if (options.mode != Mode::Offscreen) device->bufferParts = BufferParts::ForCurrentContext();
}

bool Window::AnyIsOpen() { return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext(); }

void Window::SetIcon(Bitmap icon) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(device->window, surface);
  SDL_FreeSurface(surface);
}

void Window::Describe(Environment& environment) const {
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales->language && SDL_strlen(locales->language) == 2) environment.language = locales->language;
    SDL_free(locales);
  }
  environment.memoryMegabytes = SDL_GetSystemRAM();
  environment.screenSize = Viewport().Size();
}

void Window::Poll(Input& input, Environment& environment) {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, input);
  environment.screenSize = Viewport().Size();
  if (Vec3 push; device->accelerometer && SDL_SensorGetData(device->accelerometer, &push.x, 3) == 0) {
    environment.tilt = TiltFrom(push, SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(device->window)));
  }
}

void Window::Handle(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_QUIT:
      closeRequested = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) lostFocus = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) lostFocus = false;
      damaged |= event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
                 event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
      resized |= event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
      break;
    case SDL_MOUSEBUTTONDOWN:
      lostFocus = false;
      if (event.button.button != SDL_BUTTON_LEFT) break;
      input.Press(Input::kMouse, MouseToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      input.Move(Input::kMouse, MouseToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      input.Lift(Input::kMouse, MouseToScreen(event.button.x, event.button.y));
      break;
    case SDL_FINGERDOWN:
      lostFocus = false;
      input.Press(event.tfinger.fingerId, ToScreen({event.tfinger.x, event.tfinger.y}));
      break;
    case SDL_FINGERMOTION:
      input.Move(event.tfinger.fingerId, ToScreen({event.tfinger.x, event.tfinger.y}));
      break;
    case SDL_FINGERUP:
      input.Lift(event.tfinger.fingerId, ToScreen({event.tfinger.x, event.tfinger.y}));
      break;
    case SDL_KEYDOWN:
      HandleKey(event.key, input);
      break;
    case SDL_TEXTINPUT:
      input.Type(event.text.text);
      break;
    default:
      break;
  }
}

bool Window::WaitForEvent() const {
  // A signal is only noticed when SDL next looks for events.
  constexpr int kLongestWaitMs = 200;
  return SDL_WaitEventTimeout(nullptr, kLongestWaitMs) != 0;
}

Rect Window::Viewport() const {
  const Vec2 whole = PixelSize();
  const Vec2 spare = whole - Vec2(whole.y * kWidest, whole.x / kNarrowest);
  const Vec2 bar = glm::floor(glm::max(spare, 0.0F) / 2.0F);
  return {bar, whole - bar};
}

bool Window::KeepsItsPicture() const { return device->bufferParts.has_value(); }

void Window::Present(const std::vector<Rect>& changed) {
  const std::vector<Rect> whole{{Vec2(0), PixelSize()}};
  if (device->bufferParts && !resized && device->bufferParts->Show(changed.empty() ? whole : changed)) return;
  SDL_GL_SwapWindow(device->window);
  // A buffer that is only ever shown in parts learns its window's new size when it is swapped, and is then drawn
  // whole again.
  if (device->bufferParts) damaged = true;
  resized = false;
}

bool Window::IsVisible() const {
  return (SDL_GetWindowFlags(device->window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

Vec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(device->window, &size.x, &size.y);
  return glm::max(size, 1);
}

Vec2 Window::ToScreen(Vec2 share) const {
  const Rect viewport = Viewport();
  return glm::clamp(Vec2(share.x, 1 - share.y) * PixelSize(), viewport.min, viewport.max) - viewport.min;
}

Vec2 Window::MouseToScreen(int x, int y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(device->window, &size.x, &size.y);
  return ToScreen((Vec2(x, y) + 0.5F) / Vec2(glm::max(size, 1)));
}

}  // namespace lumo
