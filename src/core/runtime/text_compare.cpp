/*
 * Compares, searches and changes texts byte by byte, folding ASCII letters only and ignoring the
 * locale, so letters of other alphabets must match exactly. Equality, ordering and search fold
 * through the same helper and therefore agree on which characters are equal.
 */
#include "core/runtime/text_compare.h"

#include <algorithm>

namespace brantor {

namespace {

unsigned char AsciiUpper(char c) {
  return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

bool IsBlank(char c) {
  // Unsigned, because bytes above 127 may be negative as char and would then pass for blanks.
  return static_cast<unsigned char>(c) <= ' ';
}

// Gives the end of text when part does not occur, and its beginning when part is empty.
std::string_view::const_iterator FindText(std::string_view text, std::string_view part) {
  return std::search(text.begin(), text.end(), part.begin(), part.end(),
                     [](char a, char b) { return AsciiUpper(a) == AsciiUpper(b); });
}

}  // namespace

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareText(a, b) == 0;
}

int CompareText(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return AsciiUpper(a[i]) < AsciiUpper(b[i]) ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  // With the common part equal, the shorter text sorts first: "ab" comes before "ABC".
  return a.size() < b.size() ? -1 : 1;
}

bool ContainsText(std::string_view text, std::string_view part) {
  // In an empty text, beginning and end coincide, so an empty part needs its own test.
  return FindText(text, part) != text.end() || part.empty();
}

bool RemoveText(std::string& text, std::string_view part) {
  const std::string_view view(text);
  const auto found = FindText(view, part);
  if (found == view.end() || part.empty()) return false;
  // The offset is worked out before the erase, which shifts the characters the view refers to.
  text.erase(static_cast<std::size_t>(found - view.begin()), part.size());
  return true;
}

std::string LowerCaseText(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The result points into the caller's characters and is valid only as long as they are.
std::string_view TrimText(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace brantor
