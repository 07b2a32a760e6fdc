#pragma once

#include <string>
#include <string_view>

namespace brantor {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool IsValidUTF8(std::string_view bytes);

// Windows-1252 bytes as UTF-8; the five bytes the code page leaves undefined map to U+0081,
// U+008D, U+008F, U+0090 and U+009D as Windows maps them.
std::string CP1252ToUTF8(std::string_view bytes);

// Text from a file that may have been written on Windows: a UTF-8 byte order mark is dropped,
// and bytes that are not UTF-8 are taken as Windows-1252.
std::string DecodeWindowsText(std::string_view bytes);

}  // namespace brantor
