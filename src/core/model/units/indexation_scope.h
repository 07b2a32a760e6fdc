#pragma once

#include <cstdint>

#include "core/enums/enum_set.h"

namespace brantor {

// Where indexation of a unit's rent applies.
enum class TIndexationScopeItem : std::uint8_t { Valuation, DCF };
using TIndexationScope = TEnumSet<TIndexationScopeItem, std::uint8_t>;

}  // namespace brantor
