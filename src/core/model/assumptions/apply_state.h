#pragma once

#include <cstdint>

namespace brantor {

// The state of one three-state check box standing for several Apply flags at once. The ordinals
// are fixed: a toolkit whose own check states are ordered differently must map them by name.
enum class TApplyState : std::uint8_t { Unchecked = 0, Checked = 1, Grayed = 2 };

}  // namespace brantor
