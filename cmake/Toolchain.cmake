if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC before 13 miscompiles coroutines. Use Clang 19, as the presets do.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-Wno-missing-designated-field-initializers "SHELL:-Xclang -fno-pch-timestamp")
  # libstdc++ 12 trips over its own deprecations in std::stable_sort.
  add_compile_options(-U__DEPRECATED)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# With paths relative to the checkout, several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(LUMO_SANITIZERS "" CACHE STRING "For -fsanitize=, such as address,undefined")
if(LUMO_SANITIZERS)
  add_compile_options(-fsanitize=${LUMO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${LUMO_SANITIZERS})
  add_compile_definitions(LUMO_SANITIZED)
endif()

# All sources below a folder, so that adding a class edits no list.
function(lumo_glob result)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${ARGN})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Further headers to precompile may follow the target.
function(lumo_precompile target)
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory>
      <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <vector> <fmt/core.h>
      <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp> ${ARGN})
endfunction()

# For code that must be fast even where the rest is built for a quick turn-round.
function(lumo_optimise target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Dev>:-O1>)
  lumo_precompile(${target} ${ARGN})
endfunction()
