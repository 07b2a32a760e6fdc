#pragma once

#include <string>

namespace brantor {

class VChangeLog;
class VDataSource;
class VErrorLog;

// The dialogs of the data-source commands, so the commands run with scripted answers in tests.
class VDataSourceDialogs {
 public:
  virtual ~VDataSourceDialogs() = default;
  // The files and options of source; true when the user confirmed and source was updated.
  virtual bool Edit(VDataSource& source, const std::string& modelFolder) = 0;
  // Shows what a refresh would change; true when the user wants it done.
  virtual bool ConfirmChanges(const VChangeLog& changeLog) = 0;
  virtual void ShowErrors(const std::string& caption, const VErrorLog& errorLog) = 0;
};

}  // namespace brantor
