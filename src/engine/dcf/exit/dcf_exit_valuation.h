#pragma once

#include "engine/dcf/custom_dcf_exit_valuation.h"

namespace brantor {

class VCustomPortfolio;
class VDCF;
class VProperty;
struct VModelOptions;

// Prices a property at a date of its DCF under its exit assumptions. Only prices and yields
// are read from these valuations, so their incomes skip the lines that explain them.
class VDCFPropertyExitValuation : public VCustomDCFExitValuation {
 public:
  VDCFPropertyExitValuation(VProperty& property, const VModelOptions& options, const VDCF& dcf)
      : Property(property), DCF(dcf), Options(options) {}

  // A property is valued in one short step: progress is not used.
  void Calculate(VValuation& valuation, VProgress& progress, TDateTime date) override;

  VProperty& Property;
  const VDCF& DCF;
  const VModelOptions& Options;
  // Whether the yields are worked out too, as a projection reads them; a sale priced alone
  // leaves them as they were.
  bool WithYields = true;
};

// Prices a portfolio at a date of its DCF from its properties' exit valuations.
class VDCFPortfolioExitValuation : public VCustomDCFExitValuation {
 public:
  VDCFPortfolioExitValuation(VCustomPortfolio& portfolio, const VModelOptions& options,
                             const VDCF& dcf)
      : Portfolio(portfolio), DCF(dcf), Options(options) {}

  void Calculate(VValuation& valuation, VProgress& progress, TDateTime date) override;

  VCustomPortfolio& Portfolio;
  const VDCF& DCF;
  const VModelOptions& Options;
  // As the property's.
  bool WithYields = true;
};

}  // namespace brantor
