#pragma once

#include "core/enums/enum_names.h"
#include "core/model/units/unit_field.h"

namespace brantor {

struct VReportOptions {
  bool ValuationHeadRentDetail = false;
  bool ValuationCostDetail = false;
};

// The model-wide calculation and display options.
struct VModelOptions {
  // The defaults of a new model. The rent generator choice, consolidation and report options are
  // kept: the generator choice lasts from one model to the next within a run of the program.
  void SetDefaults();
  // The apportionment a cost or head rent uses: its own, or for Default the model's, or ERV when
  // that is Default too.
  TApportionMethod GetApportionMethod(TApportionMethod method) const;

  bool ApportionRentStartExit = true;
  bool ApportionRentReviews = true;
  TApportionRentMethod ApportionRentMethod = TApportionRentMethod::Standard;
  bool UseOldRentGenerator = false;
  TUnitField Column1 = TUnitField::Tenant;
  TUnitField Column2 = TUnitField::Name;
  TUnitField UnitSort = TUnitField::Tenant;
  TGrossNet ConsolidatePurchase = TGrossNet::Gross;
  TGrossNet ConsolidateSale = TGrossNet::Gross;
  TApportionMethod ApportionMethod = TApportionMethod::ERV;
  bool YPPerp = false;
  int YPPerpThreshold = 150;  // whole years
  bool RentFreeERV = false;
  VReportOptions ReportOptions;
};

}  // namespace brantor
