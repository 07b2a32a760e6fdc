#pragma once

#include <algorithm>
#include <iterator>

namespace brantor {

// Sorts [first, last) by less in place, equal elements keeping their order. Meant for the short,
// nearly ordered lists of one unit's events, where the buffer a merge sort allocates costs more
// than the sort itself.
template <typename Iterator, typename Less>
void StableInsertionSort(Iterator first, Iterator last, Less less) {
  for (Iterator next = first; next != last; ++next) {
    std::rotate(std::upper_bound(first, next, *next, less), next, std::next(next));
  }
}

}  // namespace brantor
