#pragma once

#include <string>
#include <string_view>

namespace brantor {

// A workbook's texts carry characters XML cannot hold as "_xHHHH_", the character's code in
// hexadecimal; a text that itself holds such a sequence has its "_" written as "_x005F_".

// The text with the "_" of each sequence that reads as an escape made "_x005F_"; the library
// that writes the workbook escapes the control characters itself.
std::string EscapeEscapes(std::string_view text);
// The text with each "_xHHHH_" made the character it stands for.
std::string UnescapeText(std::string_view text);

}  // namespace brantor
