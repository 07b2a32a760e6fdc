/*
 * Errors and warnings share one list in arrival order; only errors raise the count, and Clear
 * resets both.
 */
#include "app/pisces_messages.h"

namespace brantor {

void TPISCESLoadHandler::Clear() {
  Messages.clear();
  ErrorCount = 0;
}

void TPISCESLoadHandler::AddError(const std::string& text) {
  Messages.push_back(text);
  ++ErrorCount;
}

void TPISCESLoadHandler::AddWarning(const std::string& text) {
  Messages.push_back(text);
}

}  // namespace brantor
