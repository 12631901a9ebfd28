#pragma once

#include <malloc.h>

namespace tarsel {

/// Pictures come and go by the megabyte. Left to itself, the allocator would keep what they free, once for
/// each thread that decodes them, and the gaps between the small ones that stay. To be called before the
/// first picture.
inline void keepTheHeapSmall() {
    constexpr int largeBlock = 16 << 10;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace tarsel
