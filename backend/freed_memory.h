// Hands the memory the game has freed back to the system. The C library keeps freed memory for
// later allocations; after a scene is left (its objects, pictures, texts and sounds gone) that is
// tens of MB the next scene may never need, so it is returned at once.
#pragma once

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace backend {

inline void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace backend
