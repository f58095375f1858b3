/*
 * Asks glibc to return free heap memory; elsewhere it does nothing.
 */
#include "engine/system/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumo {

void GiveBackFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace lumo
