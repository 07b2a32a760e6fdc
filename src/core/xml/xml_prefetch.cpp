#include "core/xml/xml_prefetch.h"

#include <cstddef>
#include <cstdint>

namespace brantor {

namespace {

constexpr std::uintptr_t kCacheLineBytes = 64;
// The most loaded of each stretch: twice what a unit of a large fund takes, a small part of the
// cache.
constexpr std::uintptr_t kMostNodeBytes = 16384;
constexpr std::uintptr_t kMostTextBytes = 8192;

// The lines from begin up to end, or up to most bytes when end does not follow begin that
// closely.
void PrefetchStretch(const void* begin, const void* end, std::uintptr_t most) {
  const auto from = reinterpret_cast<std::uintptr_t>(begin);
  auto to = reinterpret_cast<std::uintptr_t>(end);
  if (to <= from || to - from > most) to = from + most;
  for (std::uintptr_t line = from; line < to; line += kCacheLineBytes) {
    __builtin_prefetch(reinterpret_cast<const void*>(line));
  }
}

}  // namespace

void PrefetchElement(pugi::xml_node element) {
  if (!element) return;
  // The library makes the nodes and attributes of a document in document order, and parses
  // their names and values in place in its buffer, so an element's share of each runs up to
  // where its next sibling's begins.
  const pugi::xml_node next = element.next_sibling();
  PrefetchStretch(element.internal_object(), next.internal_object(), kMostNodeBytes);
  PrefetchStretch(element.name(), next ? next.name() : nullptr, kMostTextBytes);
}

}  // namespace brantor
