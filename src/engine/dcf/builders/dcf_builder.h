#pragma once

#include <optional>
#include <string>

#include "engine/dcf/custom_dcf_builder.h"

namespace brantor {

class VDCF;
class VFinance;
class VPaymentList;
class VRow;
class VValuation;
struct VModelOptions;

// What a projection column shows of the exit valuation at Date.
struct VDCFExitFigures {
  TDateTime Date = kEmptyDate;
  double Gross = 0;
  double Net = 0;
  double InitialYield = 0;  // percent, as is the other yield
  double EquivalentYield = 0;
};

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
  // The exit at date for a projection column: the last build's own sale valuation when it sold
  // at date, else exitValuation's.
  VDCFExitFigures ValueExit(VCustomDCFExitValuation& exitValuation, TDateTime date);

  VDCF& DCF;
  const VModelOptions& Options;

 protected:
  // Whether the build is one of a projection's columns, whose exit figures include the yields
  // of the sale; any other build reads only the sale's prices.
  bool ProjectingColumns() const { return projectingColumns_; }
  // What the build's own exit valuation of its sale found for a sale at date, or null when the
  // build does not value its sale so: a projection column selling at that date reads it rather
  // than value the same exit again. Each build keeps its own or null.
  void KeepSaleValuation(const VValuation* sale, TDateTime date);

  // Each loan of finance under its band, named with its rate: its rows in currencyCode over
  // netIncome, a percentage amount being of baseValue; cashflow takes the repayments.
  void AddFinanceSections(VFinance& finance, const std::string& currencyCode, const VRow& netIncome,
                          double baseValue, VRow& cashflow);
  // The DCF's IRR, MIRR and NPV from the cash flow's payments. A payment or their sum beyond
  // what money holds raises EVMoneyRangeError first, the results of the build before kept.
  void CalcReturns(VPaymentList& flows);

 private:
  std::optional<VDCFExitFigures> keptSale_;
  bool projectingColumns_ = false;
};

}  // namespace brantor
