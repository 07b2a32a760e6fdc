#pragma once

#include <string>
#include <string_view>

namespace brantor {

// True when the texts are equal ignoring the case of ASCII letters (codes, names, XML names).
bool SameText(std::string_view a, std::string_view b);
// Negative, zero or positive as a sorts before, with or after b ignoring the case of ASCII
// letters (letters compare as upper case).
int CompareText(std::string_view a, std::string_view b);
// True when part occurs in text ignoring the case of ASCII letters; an empty part always does.
bool ContainsText(std::string_view text, std::string_view part);
// Removes the first occurrence of part, found ignoring the case of ASCII letters; false, the text
// unchanged, when there is none.
bool RemoveText(std::string& text, std::string_view part);

// The text with its ASCII letters in lower case: a key that finds texts equal ignoring case.
std::string LowerCaseText(std::string_view text);

// The text without the blanks and control characters at either end.
std::string_view TrimText(std::string_view text);

}  // namespace brantor
