#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brantor {

// The models opened last, most recent first, kept in the user settings file's section
// "Recent File List" as "File1", "File2", ...
class TRecentFiles {
 public:
  explicit TRecentFiles(std::string iniFileName) : iniFileName_(std::move(iniFileName)) {}

  // Reads the section in the file's order.
  void Load();
  // Moves fileName to the top, an equal name (ignoring case) leaving its old place, and writes
  // the whole list; keys beyond it stay as they are.
  void MoveToTop(const std::string& fileName);
  // Model files outside the temporary folder go to the top; other files change nothing.
  void Add(const std::string& fileName);
  // Takes fileName (ignoring case) off the list, the section written again without it.
  void Remove(const std::string& fileName);
  // Empties the list and erases the section.
  void Clear();

  const std::vector<std::string>& Names() const { return names_; }
  // After every change of the list.
  std::function<void()> OnChanged;

 private:
  void Changed();
  // The section erased and written again from the list.
  void Rewrite();

  std::string iniFileName_;
  std::vector<std::string> names_;
};

}  // namespace brantor
