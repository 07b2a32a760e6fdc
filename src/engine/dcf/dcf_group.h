#pragma once

#include <string>

#include "core/runtime/sorted_text_list.h"

namespace brantor {

// The distinct values item rows carry for one item field, sorted ignoring case.
struct VDCFGroup {
  std::string Name;
  SortedTextList Values;
};

}  // namespace brantor
