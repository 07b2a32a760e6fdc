#include "core/runtime/heap_setup.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>  // says whether this is the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace brantor {

namespace {

constexpr std::size_t kKeptFreeBytes = std::size_t{1} << 30;

// Below the kept amount, so that freeing the room does not hand it back at once.
constexpr std::size_t kLargePageRoomBytes = kKeptFreeBytes / 4 * 3;

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // Large blocks come from the heap rather than from mappings of their own, which are returned
  // whole on every free; the top of the heap is given back only beyond kKeptFreeBytes.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptFreeBytes));
#endif
}

void ReserveLargePageRoom() {
#if defined(__GLIBC__)
  // The block is taken from the top of the heap, which grows to hold it; freed, it becomes the
  // top again, where the next large allocations are carved from. Only its header is written.
  void* room = std::malloc(kLargePageRoomBytes);
  if (room == nullptr) return;
  AdviseLargePages(room, kLargePageRoomBytes);
  std::free(room);
#endif
}

}  // namespace

void SetUpTheHeap() {
  KeepFreedMemoryForReuse();
  ReserveLargePageRoom();
}

void HandBackFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
  ReserveLargePageRoom();
#endif
}

bool AdviseLargePages(void* begin, std::size_t size) {
#if defined(MADV_HUGEPAGE)
  const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<std::uintptr_t>(begin);
  const std::uintptr_t from = (first + pageSize - 1) / pageSize * pageSize;
  const std::uintptr_t to = (first + size) / pageSize * pageSize;
  if (to <= from) return false;
  return madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) == 0;
#else
  (void)begin;
  (void)size;
  return false;
#endif
}

}  // namespace brantor
