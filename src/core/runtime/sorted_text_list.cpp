/*
 * Keeps texts in a sorted vector and finds them by binary search. Adding, removing and looking up
 * share one search, which gives the first item not sorting before the wanted text; a second
 * comparison then tells whether it is a match. The sort order and SameText must agree on which
 * texts are equal, or duplicates could get in.
 */
#include "core/runtime/sorted_text_list.h"

#include <algorithm>

#include "core/runtime/list_index.h"
#include "core/runtime/text_compare.h"

namespace brantor {

namespace {

// Folds to lower case, so "_" (95) sorts before the letters (from 97); CompareText folds to upper
// case and puts it after them.
unsigned char Folded(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// Byte order with ASCII letters folded, so that texts equal under SameText compare equal.
bool SortsBefore(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Folded(x) < Folded(y); });
}

}  // namespace

std::vector<std::string>::const_iterator SortedTextList::LowerBound(std::string_view text) const {
  return std::lower_bound(
      items_.begin(), items_.end(), text,
      [](const std::string& item, std::string_view wanted) { return SortsBefore(item, wanted); });
}

bool SortedTextList::Add(std::string_view text) {
  const auto at = LowerBound(text);
  // The text already held keeps its own spelling: adding "ABC" to a list with "abc" changes
  // nothing.
  if (at != items_.end() && SameText(*at, text)) return false;
  // Inserting at the found place keeps the order without sorting again.
  items_.emplace(at, text);
  return true;
}

bool SortedTextList::Remove(std::string_view text) {
  const int index = IndexOf(text);
  if (index < 0) return false;
  items_.erase(items_.begin() + index);
  return true;
}

int SortedTextList::IndexOf(std::string_view text) const {
  const auto at = LowerBound(text);
  if (at == items_.end() || !SameText(*at, text)) return -1;
  return static_cast<int>(at - items_.begin());
}

const std::string& SortedTextList::operator[](int index) const {
  CheckListIndex(index, Count());
  return items_[index];
}

}  // namespace brantor
