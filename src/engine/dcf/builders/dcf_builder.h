#pragma once

#include <string>

#include "engine/dcf/custom_dcf_builder.h"

namespace brantor {

class VDCF;
class VFinance;
class VRow;
struct VModelOptions;

// What the property and portfolio DCF builders share: the sheet they fill, the model options
// they build under, and the projection run.
class VDCFBuilder : public VCustomDCFBuilder {
 public:
  // Neither is owned.
  VDCFBuilder(VDCF& dcf, const VModelOptions& options) : DCF(dcf), Options(options) {}

  // Builds the DCF once per period column as if sold at the column's value date and records,
  // per column, the exit valuation's gross and net values and yields and the DCF's IRR and MIRR
  // in six rows under "Projections" after a final build over the whole term. A column whose
  // value date is not after startDate has nothing to sell into and keeps 0. The sale date and
  // the DCF's settings are put back however the run ends. False, leaving an empty sheet and the
  // results of the build before, when cancelled or when a build refuses.
  bool Project(VProgress& progress, TDateTime startDate, TDateTime endDate) override;

  VDCF& DCF;
  const VModelOptions& Options;

 protected:
  // Each loan of finance under its band, named with its rate: its rows in currencyCode over
  // netIncome, a percentage amount being of baseValue; cashflow takes the repayments.
  void AddFinanceSections(VFinance& finance, const std::string& currencyCode, const VRow& netIncome,
                          double baseValue, VRow& cashflow);
};

}  // namespace brantor
