#pragma once

#include <cstdint>

namespace brantor {

// A unit's text field by which unit lists are captioned and sorted.
enum class TUnitField : std::uint8_t { Name, Ref, Tenant };

}  // namespace brantor
