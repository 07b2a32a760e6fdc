#pragma once

#include <string>
#include <string_view>

#include "core/runtime/date_time.h"

namespace brantor {

// Texts shown to the user, such as explanation lines, in the user's display settings.

// The date in the short date format.
std::string DisplayDateText(TDateTime date);
// The value with a number pattern.
std::string DisplayNumberText(std::string_view pattern, double value);
// An amount with thousands separators and no decimals (",0").
std::string DisplayAmountText(double amount);

}  // namespace brantor
