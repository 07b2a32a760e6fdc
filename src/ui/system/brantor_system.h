#pragma once

#include <memory>

#include "ui/system/custom_controller.h"

namespace brantor {

class VDocumentOpener;
class VFileDialogs;
class VFolderDialog;
class VMailSender;
class VMemoryRelease;
class VMessageBoxes;
class VProgressFactory;
class VReportDriver;

// What the program lends the system for views and dialogs to use; none owned, each may be
// missing where a test has no use for it.
struct TSystemServices {
  VMessageBoxes* MessageBoxes = nullptr;
  VFileDialogs* FileDialogs = nullptr;
  VFolderDialog* FolderDialog = nullptr;
  VDocumentOpener* DocumentOpener = nullptr;
  VMailSender* MailSender = nullptr;
  const VProgressFactory* ProgressFactory = nullptr;
  VReportDriver* ReportDriver = nullptr;
  VMemoryRelease* MemoryRelease = nullptr;
};

// The running program's one system, through which the main window, its views and the dialogs
// reach the controller and the program's services. The program makes it before the main window
// and frees it after; a test makes its own. It is reachable through GetBrantorSystem exactly
// while it lives.
class TBrantorSystem {
 public:
  // Becomes the system, owning controller; raises EVError while another one lives.
  explicit TBrantorSystem(std::unique_ptr<TBrantorCustomController> controller,
                          TSystemServices services = {});
  ~TBrantorSystem();
  TBrantorSystem(const TBrantorSystem&) = delete;
  TBrantorSystem& operator=(const TBrantorSystem&) = delete;

  TBrantorCustomController& Controller() const { return *controller_; }
  // Each raises EVError when the program did not lend it.
  VMessageBoxes& MessageBoxes() const;
  VFileDialogs& FileDialogs() const;
  VFolderDialog& FolderDialog() const;
  VDocumentOpener& DocumentOpener() const;
  VMailSender& MailSender() const;
  const VProgressFactory& ProgressFactory() const;
  VReportDriver& ReportDriver() const;
  const TSystemServices& Services() const { return services_; }

 private:
  std::unique_ptr<TBrantorCustomController> controller_;
  TSystemServices services_;
};

// The living system; raises EVError when there is none, before start-up or after shutdown.
TBrantorSystem& GetBrantorSystem();
// The living system, or nullptr.
TBrantorSystem* FindBrantorSystem();

}  // namespace brantor
