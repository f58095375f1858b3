// Loaded into the real program with LD_PRELOAD, this stands in for a touch screen's driver: it reads touches from the
// pipe named by LUMO_TOUCHES and puts them into the program's queue of SDL events, where a real screen's would go.
// A line is "down|move|up FINGER X Y", X and Y in shares of the window from its top left.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

constexpr SDL_TouchID kScreen = 1;

void Push(const char* kind, long finger, float x, float y) {
  SDL_Event event{};
  event.type = std::strcmp(kind, "down") == 0 ? SDL_FINGERDOWN
               : std::strcmp(kind, "up") == 0 ? SDL_FINGERUP
                                              : SDL_FINGERMOTION;
  event.tfinger.timestamp = SDL_GetTicks();
  event.tfinger.touchId = kScreen;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  event.tfinger.pressure = 1;
  if (SDL_Window* window = SDL_GetMouseFocus()) event.tfinger.windowID = SDL_GetWindowID(window);
  SDL_PushEvent(&event);
}

void Drive(const char* pipe) {
  std::FILE* touches = std::fopen(pipe, "r");
  if (!touches) return;
  char kind[8];
  long finger = 0;
  float x = 0, y = 0;
  while (std::fscanf(touches, "%7s %ld %f %f", kind, &finger, &x, &y) == 4) Push(kind, finger, x, y);
  std::fclose(touches);
}

[[gnu::constructor]] void Start() {
  if (const char* pipe = std::getenv("LUMO_TOUCHES")) std::thread(Drive, pipe).detach();
}

}  // namespace
