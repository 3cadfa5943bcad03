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

// Gives every large block (a picture, a texture, a decoded PNG) a mapping of its own, returned to
// the system as soon as it is freed. Left alone, the C library raises that threshold to the size
// of the first large block freed, and later pictures land in the heap among small objects, where
// freeing them returns nothing: the café held 15 MiB more after a chapter than before it.
inline void mapLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace backend
