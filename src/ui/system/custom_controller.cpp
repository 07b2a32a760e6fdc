/*
 * Answers what views ask about the portfolio and the selected property by passing each call
 * straight to the model, keeping no copy here that could fall out of step with it.
 */
#include "ui/system/custom_controller.h"

#include "core/model/container/model.h"

namespace brantor {

VCustomPortfolio& TBrantorCustomController::GetPortfolio() const {
  return model_.GetCurrentPortfolio();
}

VPortfolio& TBrantorCustomController::GetMasterPortfolio() const {
  return model_.Portfolio;
}

VProperty* TBrantorCustomController::GetProperty() const {
  return model_.GetSelectedProperty();
}

void TBrantorCustomController::SetProperty(VProperty* property) {
  model_.SetSelectedProperty(property);
}

}  // namespace brantor
