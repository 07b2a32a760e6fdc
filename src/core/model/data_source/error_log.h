#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brantor {

// The messages of a run that the user reads afterwards, with a count of those that are errors.
class VErrorLog {
 public:
  void Clear();
  // A line that is not an error.
  void AddLine(const std::string& text);
  void AddError(const std::string& text);
  // One line each; raises EVError naming the file when it cannot be written.
  void SaveToFile(const std::string& fileName) const;

  std::int32_t ErrorCount = 0;
  std::vector<std::string> Lines;
};

}  // namespace brantor
