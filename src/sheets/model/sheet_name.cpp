/*
 * Makes text fit for use as a sheet name and makes a list of names distinct. The two functions
 * work separately: UniqueSheetNames replaces no forbidden characters, so its input should already
 * have been through SheetNameOf.
 */
#include "sheets/model/sheet_name.h"

#include <algorithm>

#include "core/runtime/text_compare.h"

namespace brantor {

namespace {

constexpr std::size_t kMaxNameCharacters = 31;

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first count characters of UTF-8 text.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (IsContinuationByte(text[at])) continue;
    // Cuts only where a new character starts, so a multi-byte character is never split.
    if (characters == count) return text.substr(0, at);
    ++characters;
  }
  return text;
}

bool IsForbidden(char c) {
  return static_cast<unsigned char>(c) < 0x20 ||
         std::string_view("[]:*?/\\").find(c) != std::string_view::npos;
}

bool IsTaken(const std::vector<std::string>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& taken) { return SameText(taken, name); });
}

}  // namespace

std::string SheetNameOf(std::string_view text) {
  // Cut first, since the cut may leave an apostrophe at the new end for the check below to
  // replace.
  std::string name(FirstCharacters(text, kMaxNameCharacters));
  std::replace_if(name.begin(), name.end(), IsForbidden, '_');
  if (!name.empty() && name.front() == '\'') name.front() = '_';
  if (!name.empty() && name.back() == '\'') name.back() = '_';
  return name;
}

std::vector<std::string> UniqueSheetNames(const std::vector<std::string>& names) {
  std::vector<std::string> unique;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string base = names[i].empty() ? "Sheet" + std::to_string(i + 1) : names[i];
    std::string name = base;
    // Compares with the names already given out, suffixed ones included: "A", "A", "A (2)" become
    // "A", "A (2)", "A (2) (2)".
    for (int copy = 2; IsTaken(unique, name); ++copy) {
      const std::string suffix = " (" + std::to_string(copy) + ")";
      // Shortens base, not the last attempt, so suffixes don't pile up; " (2)" leaves 27
      // characters for it.
      name = std::string(FirstCharacters(base, kMaxNameCharacters - suffix.size())) + suffix;
    }
    unique.push_back(std::move(name));
  }
  return unique;
}

}  // namespace brantor
