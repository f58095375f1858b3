#include "engine/system/BufferParts.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace lumo {
namespace {

// The few entry points of the X server's GL and of Xlib that are used, as their libraries export them.
using GetCurrent = void* (*)();
using GetCurrentDrawable = unsigned long (*)();
using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensions = const char* (*)(void* display, int screen);
using GetProcAddress = void* (*)(const unsigned char* name);
constexpr int kScreenAttribute = 0x800C;
constexpr std::string_view kCopyExtension = "GLX_MESA_copy_sub_buffer";

bool DrawsOnTheProcessor() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer) return false;
  const std::string_view name(renderer);
  return std::ranges::any_of(std::array<std::string_view, 3>{"llvmpipe", "softpipe", "Software Rasterizer"},
                             [&](std::string_view software) { return name.find(software) != std::string_view::npos; });
}

bool Offers(std::string_view extensions, std::string_view wanted) {
  for (size_t at = extensions.find(wanted); at != std::string_view::npos; at = extensions.find(wanted, at + 1)) {
    const size_t end = at + wanted.size();
    if ((at == 0 || extensions[at - 1] == ' ') && (end == extensions.size() || extensions[end] == ' ')) return true;
  }
  return false;
}

/// Only a library that is already loaded is asked: when the context is EGL's, the X server's GL has no say.
void* Loaded(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (void* library = dlopen(name, RTLD_LAZY | RTLD_NOLOAD)) return library;
  }
  return nullptr;
}

template <typename Function>
Function Find(void* library, const char* name) {
  return reinterpret_cast<Function>(dlsym(library, name));
}

/// Set by the error handler while parts are copied; the copying happens on one thread only.
bool refused = false;

int NoteRefusal(void* /*display*/, void* /*error*/) {
  refused = true;
  return 0;
}

}  // namespace

std::optional<BufferParts> BufferParts::ForCurrentContext() {
  void* gl = Loaded({"libGL.so.1", "libGLX.so.0"});
  void* xlib = Loaded({"libX11.so.6"});
  if (!gl || !xlib) return std::nullopt;
  // Both stay loaded for the context and the window, which hold them.
  dlclose(gl);
  dlclose(xlib);
  const auto currentContext = Find<GetCurrent>(gl, "glXGetCurrentContext");
  const auto currentDisplay = Find<GetCurrent>(gl, "glXGetCurrentDisplay");
  const auto currentDrawable = Find<GetCurrentDrawable>(gl, "glXGetCurrentDrawable");
  const auto queryContext = Find<QueryContext>(gl, "glXQueryContext");
  const auto queryExtensions = Find<QueryExtensions>(gl, "glXQueryExtensionsString");
  const auto procAddress = Find<GetProcAddress>(gl, "glXGetProcAddressARB");
  const Calls calls{.copy = nullptr,
                    .setErrorHandler = Find<SetErrorHandler>(xlib, "XSetErrorHandler"),
                    .sync = Find<Sync>(xlib, "XSync")};
  if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !queryExtensions || !procAddress ||
      !calls.setErrorHandler || !calls.sync) {
    return std::nullopt;
  }
  void* context = currentContext();
  void* display = currentDisplay();
  const unsigned long drawable = currentDrawable();
  int screen = 0;
  if (!context || !display || !drawable || queryContext(display, context, kScreenAttribute, &screen) != 0) {
    return std::nullopt;
  }
  const char* extensions = queryExtensions(display, screen);
  if (!extensions || !Offers(extensions, kCopyExtension) || !DrawsOnTheProcessor()) return std::nullopt;
  const auto copy =
      reinterpret_cast<CopySubBuffer>(procAddress(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
  if (!copy) return std::nullopt;
  return BufferParts(display, drawable, {copy, calls.setErrorHandler, calls.sync});
}

bool BufferParts::Show(const std::vector<Rect>& parts) const {
  // The server refuses a part that reaches beyond the buffer, which by default ends the program; the buffer takes its
  // new size only when it is next swapped.
  refused = false;
  const ErrorHandler before = calls.setErrorHandler(NoteRefusal);
  for (const Rect& part : parts) {
    const glm::ivec2 corner(glm::floor(part.min)), end(glm::ceil(part.max));
    if (end.x > corner.x && end.y > corner.y) {
      calls.copy(display, drawable, corner.x, corner.y, end.x - corner.x, end.y - corner.y);
    }
  }
  calls.sync(display, 0);
  calls.setErrorHandler(before);
  return !refused;
}

}  // namespace lumo
