#pragma once

namespace brantor {

// Whether a calculation writes out its working as text for the user. Most calculations need only
// the figures, and formatting the text would cost much of their time; the figures are the same
// either way.
enum class TWorking : bool { Skipped, Written };

}  // namespace brantor
