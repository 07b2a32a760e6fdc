#pragma once

#include <string>
#include <vector>

#include "core/runtime/date_time.h"

namespace brantor {

// The differences a data-source refresh found between its files and the model, in the order
// found.
class VChangeLog {
 public:
  void Clear() { Lines.clear(); }
  void Add(const std::string& text) { Lines.push_back(text); }
  // Adds "<text> changed from <old> to <new>" with whole amounts, unless the amounts are equal.
  void AddAmountChange(const std::string& text, double newValue, double oldValue);
  // As AddAmountChange, with the dates in the short date format; the empty date shows nothing.
  void AddDateChange(const std::string& text, TDateTime newDate, TDateTime oldDate);

  std::vector<std::string> Lines;
};

}  // namespace brantor
