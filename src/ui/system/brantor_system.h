#pragma once

#include <memory>

#include "ui/system/custom_controller.h"

namespace brantor {

// The running program's one system, through which the main window, its views and the dialogs
// reach the controller. The program makes it before the main window and frees it after; a test
// makes its own. It is reachable through GetBrantorSystem exactly while it lives.
class TBrantorSystem {
 public:
  // Becomes the system, owning controller; raises EVError while another one lives.
  explicit TBrantorSystem(std::unique_ptr<TBrantorCustomController> controller);
  ~TBrantorSystem();
  TBrantorSystem(const TBrantorSystem&) = delete;
  TBrantorSystem& operator=(const TBrantorSystem&) = delete;

  TBrantorCustomController& Controller() const { return *controller_; }

 private:
  std::unique_ptr<TBrantorCustomController> controller_;
};

// The living system; raises EVError when there is none, before start-up or after shutdown.
TBrantorSystem& GetBrantorSystem();

}  // namespace brantor
