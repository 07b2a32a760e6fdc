#pragma once

#include "engine/dcf/builders/dcf_builder.h"

namespace brantor {

class VProperty;

// Fills the DCF of one property: its units' rents with their head rents, costs and the rows
// asked for, the head-rent and cost sections, the purchase and sale, the totals, the net income,
// each loan and the cash flow with its returns.
class VPropertyDCFBuilder : public VDCFBuilder {
 public:
  // None is owned; dcf is normally the property's own.
  VPropertyDCFBuilder(VProperty& property, const VModelOptions& options, VDCF& dcf)
      : VDCFBuilder(dcf, options), Property(property) {}

  std::unique_ptr<VCustomDCFExitValuation> CreateExitValuation() override;
  std::unique_ptr<VValueRow> CreateProjectionRow() override;
  // The progress is not used; always true.
  bool Build(VProgress& progress, TDateTime startDate, TDateTime endDate) override;
  bool Project(VProgress& progress, TDateTime startDate, TDateTime endDate) override;
  VTransaction& GetPurchase() override;
  VTransaction& GetSale() override;
  // A manual purchase at price, to four decimals, dated so that the DCF buys on its start. The
  // model keeps it.
  void SetPurchasePrice(double price) override;

  VProperty& Property;

 private:
  // Build, with figures beyond what money holds raising EVMoneyRangeError.
  void BuildSheet(TDateTime startDate);
};

}  // namespace brantor
