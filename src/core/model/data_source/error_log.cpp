/*
 * Collects messages in order and counts only those added as errors, so ErrorCount can be lower
 * than the number of lines.
 */
#include "core/model/data_source/error_log.h"

#include "core/runtime/atomic_file.h"

namespace brantor {

void VErrorLog::Clear() {
  ErrorCount = 0;
  Lines.clear();
}

void VErrorLog::AddLine(const std::string& text) {
  Lines.push_back(text);
}

void VErrorLog::AddError(const std::string& text) {
  Lines.push_back(text);
  ++ErrorCount;
}

void VErrorLog::SaveToFile(const std::string& fileName) const {
  std::string text;
  // The last line ends with a newline too, and an empty log gives an empty text.
  for (const std::string& line : Lines) text.append(line).append("\n");
  SaveFileAtomically(fileName, text);
}

}  // namespace brantor
