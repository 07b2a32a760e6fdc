#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brantor {

// A list of texts kept in ascending order ignoring letter case, each text at most once (a text
// differing from one held only in letter case counts as held).
class SortedTextList {
 public:
  // False when the text was already held.
  bool Add(std::string_view text);
  // False when the text was not held.
  bool Remove(std::string_view text);
  // Position of the text ignoring case, or -1.
  int IndexOf(std::string_view text) const;
  bool Contains(std::string_view text) const { return IndexOf(text) >= 0; }
  void Clear() { items_.clear(); }

  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& operator[](int index) const;
  const std::vector<std::string>& Items() const { return items_; }

 private:
  std::vector<std::string>::const_iterator LowerBound(std::string_view text) const;

  std::vector<std::string> items_;
};

}  // namespace brantor
