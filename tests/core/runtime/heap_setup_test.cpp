// The heap's start-up set-up: room marked for large pages, nothing made resident.
#include "core/runtime/heap_setup.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace brantor {
namespace {

// What /proc/self/smaps says of the mapping holding an address: its flags and resident size.
struct TMapping {
  bool found = false;
  bool largePages = false;  // the "hg" flag: marked for large pages
  std::uint64_t residentKB = 0;
};

TMapping MappingOf(const void* address) {
  const auto where = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream smaps("/proc/self/smaps");
  TMapping mapping;
  bool inside = false;
  std::string line;
  while (std::getline(smaps, line)) {
    std::uintptr_t from = 0;
    std::uintptr_t to = 0;
    char dash = 0;
    std::istringstream head(line);
    if (head >> std::hex >> from >> dash >> to && dash == '-') {
      if (inside) break;
      inside = from <= where && where < to;
      mapping.found = mapping.found || inside;
      continue;
    }
    if (!inside) continue;
    if (line.rfind("Rss:", 0) == 0) std::istringstream(line.substr(4)) >> mapping.residentKB;
    if (line.rfind("VmFlags:", 0) == 0) mapping.largePages = line.find(" hg") != std::string::npos;
  }
  return mapping;
}

bool SystemOffersLargePages() {
  return std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled");
}

std::uint64_t ResidentKB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) != 0) continue;
    std::uint64_t kb = 0;
    std::istringstream(line.substr(6)) >> kb;
    return kb;
  }
  return 0;
}

constexpr std::size_t kMiB = std::size_t{1} << 20;

TEST(HeapSetupTest, AdvisedRoomIsMarkedForLargePagesWithNothingMadeResident) {
  if (!SystemOffersLargePages()) GTEST_SKIP() << "no large pages on this system";
  const std::size_t size = 16 * kMiB;
  void* room = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(room, MAP_FAILED);
  auto* bytes = static_cast<char*>(room);
  // Not page-aligned either end: only the whole pages inside are marked.
  ASSERT_TRUE(AdviseLargePages(bytes + 100, size - 200));
  const TMapping inside = MappingOf(bytes + size / 2);
  ASSERT_TRUE(inside.found);
  EXPECT_TRUE(inside.largePages);
  EXPECT_EQ(inside.residentKB, 0u);
  EXPECT_FALSE(MappingOf(bytes).largePages) << "the partial first page was marked";
  munmap(room, size);
}

TEST(HeapSetupTest, LessThanAWholePageIsNotAdvised) {
  alignas(64) static char small[64];
  EXPECT_FALSE(AdviseLargePages(small, sizeof small));
  EXPECT_FALSE(AdviseLargePages(small, 0));
}

// Under the address sanitiser the C library's allocator is replaced, so only the resident size
// is checked there. GCC tells of the sanitiser by a macro, clang by a feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRANTOR_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(BRANTOR_ADDRESS_SANITIZER)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif

TEST(HeapSetupTest, TheHeapGrowsIntoLargePageRoomWithoutBecomingResident) {
  const std::uint64_t before = ResidentKB();
  SetUpTheHeap();
  EXPECT_LT(ResidentKB(), before + 1024) << "setting up made the room resident";
  if (kOwnAllocator || !SystemOffersLargePages()) return;
  void* block = std::malloc(64 * kMiB);
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(MappingOf(static_cast<char*>(block) + 32 * kMiB).largePages);
  std::free(block);
}

}  // namespace
}  // namespace brantor
