#include "app/email/email.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "app/email/email_file_names.h"
#include "app/email/mail_folders.h"
#include "app/macro/context_commands.h"
#include "app/macro/save_commands.h"
#include "app/model_data.h"
#include "core/model/investment/property.h"
#include "core/runtime/error.h"
#include "reports/output/report_pdf_command.h"
#include "ui/prompts/mail_sender.h"
#include "ui/prompts/message_boxes.h"

namespace brantor {

namespace {

constexpr const char* kSubject = "ORVANE Brantor Model";
constexpr const char* kBody =
    "\r\n\r\nModel and reports produced by ORVANE Brantor.\r\n"
    "Free download from https://www.orvane.com/brantor/download";

}  // namespace

TbrEmail::TbrEmail(TServices services, TbrMacroProgress& progress)
    : services_(std::move(services)), macro_(progress) {
  std::string pattern = services_.TempFolder + "Mail XXXXXX";
  std::error_code ignored;
  std::filesystem::create_directories(services_.TempFolder, ignored);
  RemoveOldMailFolders(services_.TempFolder, std::filesystem::file_time_type::clock::now());
  if (::mkdtemp(pattern.data()) == nullptr)
    RaiseError("Cannot create a folder for the mail in \"" + services_.TempFolder + "\"");
  folder_ = pattern + "/";
}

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
    if (std::filesystem::exists(file)) mail.Attachments.push_back(file);
  }
  try {
    services_.MailSender.Send(mail);
  } catch (const EVError&) {
    services_.MessageBoxes.Information("Email cancelled.");
    return;
  }
  attached_ = mail.Attachments;
}

void TbrEmail::DeleteFiles(const std::vector<std::string>& kept) {
  std::error_code ignored;
  for (const std::string& file : files_) {
    if (std::find(kept.begin(), kept.end(), file) == kept.end())
      std::filesystem::remove(file, ignored);
  }
  // Fails, as wanted, while attachments are left in it.
  std::filesystem::remove(std::filesystem::path(folder_), ignored);
}

}  // namespace brantor
