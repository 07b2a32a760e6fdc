#pragma once

#include <string_view>

namespace brantor {

// The share of the zone A rate a zone row of a ".val" area table is let at, from the text
// between its braces: 100 / x for "a/x", 100 without a "/" or a number other than 0 after it.
double ValZonePercentage(std::string_view text);

}  // namespace brantor
