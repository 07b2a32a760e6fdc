#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/pisces/pisces_export_versions.h"

namespace brantor {

class VData;
class VModel;

// What the user chose in a PISCES import or export dialog.
struct TPISCESFileChoice {
  std::string FileName;
  std::string Password;  // as typed
  TPISCESVersion Version = PISCESExportVersions().front();
};

// The dialogs the model data module opens beyond the message boxes and file dialogs; the
// application shows them, tests script the answers.
class VModelDialogs {
 public:
  virtual ~VModelDialogs() = default;
  // Nothing when the user cancels. folder is where the dialogs' file choosers start.
  virtual std::optional<TPISCESFileChoice> ImportPISCES(const std::string& folder) = 0;
  // fileName is the name the dialog opens with.
  virtual std::optional<TPISCESFileChoice> ExportPISCES(const std::string& folder,
                                                        const std::string& fileName) = 0;
  virtual void ShowPISCESMessages(const std::string& caption, const std::string& message,
                                  const std::vector<std::string>& lines) = 0;
  // Sets or changes the password the open model is saved with: true on OK.
  virtual bool SetPassword(std::string& password) = 0;
  // Replaces data's model by a generated test portfolio: true on OK.
  virtual bool CreateTestData(VData& data) = 0;
  // Raises every unit's rent in model by the percentage chosen: true on OK.
  virtual bool UpdateTestData(VModel& model) = 0;
};

}  // namespace brantor
