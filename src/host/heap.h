#pragma once

#include <malloc.h>

namespace tarsel {

/// Pictures come and go by the megabyte. Left to itself, the allocator would keep what they free, once for
/// each thread that decodes them, and the gaps between the small ones that stay; so all threads share one
/// heap, and images take pages of their own (`Image`). What the heap keeps is the decoder's own working
/// memory for a band of a picture as wide as the stage, just under the threshold: taken and freed again
/// for every band, it is worth keeping, since a page taken anew from the system costs more than decoding
/// into it. What the decoder takes for larger pictures with alpha is rarer, and goes back. To be called
/// before the first picture.
inline void keepTheHeapSmall() {
    constexpr int largeBlock = 200 << 10;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace tarsel
