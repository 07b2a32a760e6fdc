/*
 * Holds the one running system and hands out the services it was given. The constructor registers
 * the object and the destructor clears it, so lookups work only between the two. Services are
 * borrowed pointers that may be null, and each accessor checks its own when called, so a program
 * can run without those it never uses.
 */
#include "ui/system/brantor_system.h"

#include "core/runtime/error.h"

namespace brantor {

namespace {

TBrantorSystem* instance = nullptr;

template <class Service>
Service& Lent(Service* service) {
  Require(service != nullptr, "The program does not offer this service.");
  return *service;
}

}  // namespace

TBrantorSystem::TBrantorSystem(std::unique_ptr<TBrantorCustomController> controller,
                               TSystemServices services)
    : controller_(std::move(controller)), services_(services) {
  // Both checks come before the registration, so a refused second system leaves the first one in
  // place.
  Require(instance == nullptr, "The system is already running.");
  Require(controller_ != nullptr, "The system needs a controller.");
  instance = this;
}

// The instance goes before the controller, so that nothing reaches a system half taken down.
TBrantorSystem::~TBrantorSystem() {
  instance = nullptr;
}

VMessageBoxes& TBrantorSystem::MessageBoxes() const {
  return Lent(services_.MessageBoxes);
}
VFileDialogs& TBrantorSystem::FileDialogs() const {
  return Lent(services_.FileDialogs);
}
VFolderDialog& TBrantorSystem::FolderDialog() const {
  return Lent(services_.FolderDialog);
}
VDocumentOpener& TBrantorSystem::DocumentOpener() const {
  return Lent(services_.DocumentOpener);
}
VMailSender& TBrantorSystem::MailSender() const {
  return Lent(services_.MailSender);
}
const VProgressFactory& TBrantorSystem::ProgressFactory() const {
  return Lent(services_.ProgressFactory);
}
VReportDriver& TBrantorSystem::ReportDriver() const {
  return Lent(services_.ReportDriver);
}

TBrantorSystem& GetBrantorSystem() {
  Require(instance != nullptr, "The system is not running.");
  return *instance;
}

// Null when no system runs, for callers that can do without one; GetBrantorSystem treats that as
// an error.
TBrantorSystem* FindBrantorSystem() {
  return instance;
}

}  // namespace brantor
