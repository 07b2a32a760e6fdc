/*
 * Turns free text into a file name by dropping unwanted characters rather than replacing them.
 */
#include "core/runtime/file_name_text.h"

#include <algorithm>

namespace brantor {

namespace {

bool Unwanted(char c) {
  constexpr std::string_view kStripped = ",./:\\*?\"<>|";
  // Without the cast, bytes of UTF-8 letters could be negative and pass for control characters.
  return static_cast<unsigned char>(c) < 0x20 || c == 0x7f ||
         kStripped.find(c) != std::string_view::npos;
}

}  // namespace

std::string FileNameText(std::string_view text) {
  std::string name(text);
  name.erase(std::remove_if(name.begin(), name.end(), Unwanted), name.end());
  if (name.find_first_not_of(' ') == std::string::npos) return "";
  return name;
}

}  // namespace brantor
