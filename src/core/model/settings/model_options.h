#pragma once

#include <cstdint>

#include "core/model/enum_names.h"

namespace brantor {

struct VReportOptions {
  bool ValuationHeadRentDetail = false;
  bool ValuationCostDetail = false;
};

// What unit lists show and sort by.
enum class TUnitColumn : std::uint8_t { UnitName, UnitRef, TenantName };

// The model-wide calculation and display options.
struct VModelOptions {
  // The defaults of a new model. The rent generator choice, consolidation and report options are
  // kept: the generator choice lasts from one model to the next within a run of the program.
  void SetDefaults();

  bool ApportionRentStartExit = true;
  bool ApportionRentReviews = true;
  TApportionRentMethod ApportionRentMethod = TApportionRentMethod::Standard;
  bool UseOldRentGenerator = false;
  TUnitColumn Column1 = TUnitColumn::TenantName;
  TUnitColumn Column2 = TUnitColumn::UnitName;
  TUnitColumn UnitSort = TUnitColumn::TenantName;
  TGrossNet ConsolidatePurchase = TGrossNet::Gross;
  TGrossNet ConsolidateSale = TGrossNet::Gross;
  TApportionMethod ApportionMethod = TApportionMethod::ERV;
  bool YPPerp = false;
  int YPPerpThreshold = 150;  // whole years
  bool RentFreeERV = false;
  VReportOptions ReportOptions;
};

}  // namespace brantor
