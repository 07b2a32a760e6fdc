#pragma once

#include <memory>

#include "core/runtime/date_time.h"
#include "engine/dcf/custom_dcf_exit_valuation.h"
#include "engine/dcf/value_row.h"

namespace brantor {

class VProgress;
class VTransaction;

// Fills the DCF of one investment, a property or a portfolio.
class VCustomDCFBuilder {
 public:
  VCustomDCFBuilder() = default;
  virtual ~VCustomDCFBuilder() = default;
  VCustomDCFBuilder(const VCustomDCFBuilder&) = delete;
  VCustomDCFBuilder& operator=(const VCustomDCFBuilder&) = delete;

  virtual std::unique_ptr<VCustomDCFExitValuation> CreateExitValuation() = 0;
  // One value per period column, in the investment's currency.
  virtual std::unique_ptr<VValueRow> CreateProjectionRow() = 0;
  // Fills the DCF's rows and results; false when cancelled.
  virtual bool Build(VProgress& progress, TDateTime startDate, TDateTime endDate) = 0;
  // Builds and adds the projection rows; false when cancelled.
  virtual bool Project(VProgress& progress, TDateTime startDate, TDateTime endDate) = 0;
  virtual VTransaction& GetPurchase() = 0;
  virtual VTransaction& GetSale() = 0;
  // Makes the purchase a manual one at price.
  virtual void SetPurchasePrice(double price) = 0;

  // What the last build paid for the investment, purchaser's costs included, in the currency of
  // its totals: its own purchase's gross price, or its properties' together where they are
  // bought one by one.
  double PurchasePrice = 0;
};

}  // namespace brantor
