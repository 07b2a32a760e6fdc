#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brantor {

// A name a workbook accepts for a sheet: its first 31 characters, with each of the characters a
// sheet name may not hold ([ ] : * ? / \ and control characters), and an apostrophe at either
// end, made "_".
std::string SheetNameOf(std::string_view text);

// The names the sheets are written under: "Sheet" and the sheet's number for an empty name,
// and a name an earlier sheet has (ignoring case) followed by " (2)", " (3)"... within 31
// characters.
std::vector<std::string> UniqueSheetNames(const std::vector<std::string>& names);

}  // namespace brantor
