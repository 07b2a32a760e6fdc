#include "ui/system/brantor_system.h"

#include "core/runtime/error.h"

namespace brantor {

namespace {
TBrantorSystem* instance = nullptr;
}

TBrantorSystem::TBrantorSystem(std::unique_ptr<TBrantorCustomController> controller)
    : controller_(std::move(controller)) {
  Require(instance == nullptr, "The system is already running.");
  Require(controller_ != nullptr, "The system needs a controller.");
  instance = this;
}

// The instance goes before the controller, so that nothing reaches a system half taken down.
TBrantorSystem::~TBrantorSystem() {
  instance = nullptr;
}

TBrantorSystem& GetBrantorSystem() {
  Require(instance != nullptr, "The system is not running.");
  return *instance;
}

}  // namespace brantor
