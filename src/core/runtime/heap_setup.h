#pragma once

#include <cstddef>

namespace brantor {

// How this process uses its heap. Called once at start-up, before any other thread runs.
//
// A fund's DCF or valuation takes hundreds of megabytes in large blocks and frees them when it is
// built again. Left to its defaults, the C library hands such blocks back to the system at once
// and asks for them again at the next build, every page faulted in anew, which costs more than
// the build's own arithmetic. Afterwards freed memory stays with the process for its next use, up
// to a gigabyte.
//
// Even kept, that memory is faulted in once, a page of 4 KiB at a time: for the first DCF of a
// large fund, tens of thousands of faults, often slower than the build's arithmetic. So the
// heap is grown at once, untouched, over room for a large fund, and that room is marked for the
// system's large pages: a fault there brings in 2 MiB. Nothing is resident until it is used.
void SetUpTheHeap();

// Hands back to the system the freed memory the heap keeps, wherever it lies, then makes the
// room for large pages again, unresident: what a finished DCF or report left behind no longer
// counts against the machine, and the next build is as fast as the first. For when a model or a
// window holding a large build closes, not between builds.
void HandBackFreedMemory();

// Marks the whole pages inside [begin, begin + size) for large pages where the system offers
// them; false where it does not. Nothing is touched or made resident.
bool AdviseLargePages(void* begin, std::size_t size);

}  // namespace brantor
