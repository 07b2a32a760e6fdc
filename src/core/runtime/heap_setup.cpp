#include "core/runtime/heap_reuse.h"

#include <cstdlib>  // says whether this is the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace brantor {

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // Large blocks come from the heap rather than from mappings of their own, which are returned
  // whole on every free; the top of the heap is given back only beyond this much.
  constexpr int kKeptFreeBytes = 1 << 30;
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
#endif
}

}  // namespace brantor
