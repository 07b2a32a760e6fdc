#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/macro/command.h"
#include "app/macro/macro.h"

namespace brantor {

class ReportCommand;
class TModelData;
class TbrReportContext;
class VMailSender;
class VMessageBoxes;
class VProperty;

// One mailing: every output is asked for as a command that writes a fixed file name in a folder
// of the mailing's own under the temp folder; the commands run as one macro and the files that
// were written go as attachments of one message. The desktop's mail program reads attachments
// after it was handed the message, so those stay; every other file goes, and all of them when
// nothing was handed over.
class TbrEmail {
 public:
  struct TServices {
    TModelData& ModelData;   // the model, its file name, the saves
    std::string TempFolder;  // the program's, ending with a delimiter
    VMessageBoxes& MessageBoxes;
    VMailSender& MailSender;
  };

  // progress is not owned and outlives the mailing. Raises EVError when the mailing's folder
  // cannot be made.
  TbrEmail(TServices services, TbrMacroProgress& progress);
  ~TbrEmail();
  TbrEmail(const TbrEmail&) = delete;
  TbrEmail& operator=(const TbrEmail&) = delete;

  void AddCommand(std::unique_ptr<TbrCommand> command) { macro_.Add(std::move(command)); }
  int GetCommandCount() const { return macro_.GetCount(); }
  void ClearCommands() { macro_.Clear(); }

  std::string TempFileName(const std::string& name) const { return folder_ + name; }
  // Records the temp file name, deleting a file left there, so that a file found after the run
  // was written by it.
  std::string AddFile(const std::string& name);
  // A PDF output for a recorded file.
  std::unique_ptr<ReportCommand> CreatePDFCommand(const std::string& name);
  // A report command (TbrDetailedValuation ...) of context into the PDF file name.
  template <typename Report>
  std::unique_ptr<TbrCommand> CreateReport(const std::string& name, TbrReportContext& context) {
    return std::make_unique<Report>(CreatePDFCommand(name), context);
  }
  std::unique_ptr<TbrCommand> CreateExcelDCFFile(TbrReportContext& context);
  std::unique_ptr<TbrCommand> CreateSaveModelCommand();
  std::unique_ptr<TbrCommand> CreateSavePropertyCommand(VProperty& property);

  // Runs the macro and, whatever it gives, mails what was written.
  void Send();

  const std::vector<std::string>& Files() const { return files_; }
  TModelData& ModelData() const { return services_.ModelData; }

 private:
  // Keeps the attachments when the mail program took the message.
  void SendMail();
  // Every recorded file but those kept; the folder too when it is left empty.
  void DeleteFiles(const std::vector<std::string>& kept);

  TServices services_;
  std::string folder_;  // ends with a delimiter
  std::vector<std::string> attached_;
  std::vector<std::string> files_;
  TbrMacro macro_;
};

}  // namespace brantor
