#pragma once

#include <string>
#include <vector>

class QPlainTextEdit;

namespace brantor {

// A read-only memo with a vertical scroll bar showing lines, one each, without wrapping them.
QPlainTextEdit* NewLogMemo(const std::vector<std::string>& lines);

}  // namespace brantor
