#pragma once

namespace brantor {

// A fund's DCF or valuation takes hundreds of megabytes in large blocks and frees them when it is
// built again. Left to its defaults, the C library hands such blocks back to the system at once
// and asks for them again at the next build, every page faulted in anew, which costs more than
// the build's own arithmetic. Afterwards freed memory stays with the process for its next use, up
// to a gigabyte. Called once at start-up, before any other thread runs.
void KeepFreedMemoryForReuse();

}  // namespace brantor
