#include "core/model/data_source/change_log.h"

#include "core/runtime/display_text.h"

namespace brantor {
namespace {

std::string ChangeText(const std::string& text, const std::string& oldText,
                       const std::string& newText) {
  return text + " changed from " + oldText + " to " + newText;
}

// A unit without a review date reads as having none, not the day the date count starts from.
std::string ChangeDateText(TDateTime date) {
  return IsEmptyDate(date) ? std::string() : DisplayDateText(date);
}

}  // namespace

void VChangeLog::AddAmountChange(const std::string& text, double newValue, double oldValue) {
  if (newValue == oldValue) return;
  Add(ChangeText(text, DisplayAmountText(oldValue), DisplayAmountText(newValue)));
}

void VChangeLog::AddDateChange(const std::string& text, TDateTime newDate, TDateTime oldDate) {
  if (newDate == oldDate) return;
  Add(ChangeText(text, ChangeDateText(oldDate), ChangeDateText(newDate)));
}

}  // namespace brantor
