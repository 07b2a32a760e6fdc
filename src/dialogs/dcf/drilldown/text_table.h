#pragma once

#include <string>
#include <vector>

namespace brantor {

// What a read-only drill-down grid shows: its column captions and one line of texts per entry.
struct TTextTable {
  std::vector<std::string> Headers;
  std::vector<std::vector<std::string>> Rows;
  // The columns of amounts and rates, shown right-aligned.
  std::vector<int> NumberColumns;
};

}  // namespace brantor
