#include "core/model/data_source/change_log.h"

#include "core/runtime/display_text.h"

namespace brantor {
namespace {

std::string ChangeText(const std::string& text, const std::string& oldText,
                       const std::string& newText) {
  return text + " changed from " + oldText + " to " + newText;
}

}  // namespace

void VChangeLog::AddAmountChange(const std::string& text, double newValue, double oldValue) {
  if (newValue == oldValue) return;
  Add(ChangeText(text, DisplayAmountText(oldValue), DisplayAmountText(newValue)));
}

void VChangeLog::AddDateChange(const std::string& text, TDateTime newDate, TDateTime oldDate) {
  if (newDate == oldDate) return;
  Add(ChangeText(text, DisplayDateText(oldDate), DisplayDateText(newDate)));
}

}  // namespace brantor
