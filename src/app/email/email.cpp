/*
 * Runs one mailing as a macro and hands the files it wrote to the mail sender. The functions that
 * create file commands first record the path through AddFile, so files_ lists what may exist and
 * SendMail checks what does. SendMail then notes the attachments in attached_, and the destructor
 * deletes the recorded files outside that list.
 */
#include "app/email/email.h"

#include <algorithm>
#include <filesystem>

#include "app/email/email_file_names.h"
#include "app/macro/context_commands.h"
#include "app/macro/save_commands.h"
#include "app/model_data.h"
#include "core/model/investment/property.h"
#include "core/runtime/error.h"
#include "core/runtime/job_folder.h"
#include "reports/output/report_pdf_command.h"
#include "ui/prompts/mail_sender.h"
#include "ui/prompts/message_boxes.h"

namespace brantor {

namespace {

constexpr const char* kSubject = "ORVANE Brantor Model";
constexpr const char* kBody =
    "\r\n\r\nModel and reports produced by ORVANE Brantor.\r\n"
    "Free download from https://www.orvane.com/brantor/download";

// A failure to create the temp folder is not reported here; MakeJobFolder is then the call that
// meets it.
std::string MakeMailFolder(const std::string& tempFolder) {
  std::error_code ignored;
  std::filesystem::create_directories(tempFolder, ignored);
  return MakeJobFolder(tempFolder, "Mail", std::filesystem::file_time_type::clock::now());
}

}  // namespace

// Members are initialised in the order they are declared, services_ before folder_. The folder
// must be made from the member, since the parameter has been moved from by then.
TbrEmail::TbrEmail(TServices services, TbrMacroProgress& progress)
    : services_(std::move(services)),
      folder_(MakeMailFolder(services_.TempFolder)),
      macro_(progress) {}

// attached_ is still empty when the mailing ended before SendMail set it, and then no recorded
// file is kept.
TbrEmail::~TbrEmail() {
  DeleteFiles(attached_);
}

std::string TbrEmail::AddFile(const std::string& name) {
  const std::string path = TempFileName(name);
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  files_.push_back(path);
  return path;
}

std::unique_ptr<ReportCommand> TbrEmail::CreatePDFCommand(const std::string& name) {
  return std::make_unique<ReportPdfCommand>(AddFile(name));
}

std::unique_ptr<TbrCommand> TbrEmail::CreateExcelDCFFile(TbrReportContext& context) {
  return std::make_unique<TbrExcelDCFFile>(AddFile("DCF.xlsx"), context);
}

// The attachment's name is fixed when the command is created, not when it runs.
std::unique_ptr<TbrCommand> TbrEmail::CreateSaveModelCommand() {
  TModelData& modelData = services_.ModelData;
  return std::make_unique<TbrSaveModel>(
      modelData, AddFile(ModelMailFileName(modelData.ModelFile.GetFileName())));
}

std::unique_ptr<TbrCommand> TbrEmail::CreateSavePropertyCommand(VProperty& property) {
  return std::make_unique<TbrSaveProperty>(services_.ModelData, property,
                                           AddFile(PropertyMailFileName(property.Name)));
}

void TbrEmail::Send() {
  // A failed or cancelled run still offers what it wrote.
  macro_.Execute();
  if (files_.empty())
    services_.MessageBoxes.Information("No files to send.");
  else
    SendMail();
}

void TbrEmail::SendMail() {
  TMail mail{.Subject = kSubject, .Body = kBody};
  for (const std::string& file : files_) {
    // A command that did not run leaves no file, so with three paths recorded and two written, two
    // are attached.
    if (std::filesystem::exists(file)) mail.Attachments.push_back(file);
  }
  try {
    services_.MailSender.Send(mail);
  } catch (const EVError&) {
    // Nothing was cancelled: the files stay for the user to attach by hand, and go with the
    // mailing's folder when old mail folders are cleared.
    attached_ = mail.Attachments;
    // folder_ ends with a delimiter, so parent_path strips just that: "/tmp/Mail abc123/" becomes
    // "/tmp/Mail abc123".
    const std::string folder = std::filesystem::path(folder_).parent_path().string();
    services_.MessageBoxes.Information(
        "No mail program could be started. The attachments were left in \"" + folder + "\".");
    return;
  }
  attached_ = mail.Attachments;
}

void TbrEmail::DeleteFiles(const std::vector<std::string>& kept) {
  // Shared by the removals and not read: a file that is missing or cannot be deleted neither stops
  // the others nor throws out of the destructor.
  std::error_code ignored;
  for (const std::string& file : files_) {
    if (std::find(kept.begin(), kept.end(), file) == kept.end())
      std::filesystem::remove(file, ignored);
  }
  // Fails, as wanted, while attachments are left in it.
  std::filesystem::remove(std::filesystem::path(folder_), ignored);
}

}  // namespace brantor
