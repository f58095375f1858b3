/*
 * Gathers a description of the machine from uname, files under /sys and /proc, the current
 * graphics context and the environment. A file that lacks the wanted line, or a missing renderer
 * name, yields a fixed word, so the rest is still filled in.
 */
#include "engine/system/Device.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/system/Environment.h"
#include "engine/system/Strings.h"

namespace lumo {
namespace {

constexpr const char* kUnknown = "Unknown";

/// What follows `label` and its colon on the first line of the file that starts with it.
std::string ReadValue(const char* path, std::string_view label) {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(label)) return std::string(Trim(line.substr(label.size()), " \t:"));
  }
  return kUnknown;
}

}  // namespace

Device Device::Describe() {
  utsname system{};
  uname(&system);
  // OpenGL can be asked only while a context is current on this thread, so without one the call is
  // skipped.
  const GLubyte* renderer = SDL_GL_GetCurrentContext() ? glGetString(GL_RENDERER) : nullptr;
  return {.model = ReadValue("/sys/class/dmi/id/product_name", ""),
          .type = "Desktop",
          .operatingSystem = std::string(system.sysname) + " " + system.release + " " + system.machine,
          .processor = ReadValue("/proc/cpuinfo", "model name"),
          .graphics = renderer ? reinterpret_cast<const char*>(renderer) : kUnknown,
          .memoryMegabytes = Env().memoryMegabytes};
}

}  // namespace lumo
