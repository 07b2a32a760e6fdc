/*
 * Runs the valuations and DCFs that reports read, storing each result in the property or portfolio
 * it belongs to. A property is calculated directly. A portfolio can also take its properties
 * through ForEachProperty first, which makes a short-lived TbrCalcProperty for each one and then
 * lets the portfolio's own calculation follow unless the user cancelled.
 */
#include "app/facade/calc_context.h"

#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "core/runtime/progress.h"
#include "engine/dcf/builders/portfolio_dcf_builder.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/valuation/portfolio_valuation_builder.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/valuation.h"

namespace brantor {

bool TbrCalcProperty::CalculateDCF() {
  VDCF& dcf = GetDCF(property_);
  // The builder and Build must be given the same DCF, the one stored for the property.
  VPropertyDCFBuilder builder(property_, options_, dcf);
  return dcf.Build(builder, progress_);
}

bool TbrCalcProperty::CalculateValuation() {
  return VPropertyValuationBuilder(property_).Calculate(GetValuation(property_), options_,
                                                        property_.Date);
}

bool TbrCalcPortfolio::CalculateValuation() {
  return VPortfolioValuationBuilder(portfolio_, progress_)
      .Calculate(GetValuation(portfolio_), options_, portfolio_.Date);
}

bool TbrCalcPortfolio::CalculateDCF() {
  VDCF& dcf = GetDCF(portfolio_);
  VPortfolioDCFBuilder builder(portfolio_, options_, dcf);
  return dcf.Build(builder, progress_);
}

template <typename Work>
bool TbrCalcPortfolio::ForEachProperty(const char* caption, const char* messagePrefix, Work work) {
  VPropertyList& properties = portfolio_.GetProperties();
  progress_.SetCaption(caption);
  progress_.SetMax(properties.GetCount());
  progress_.Start();
  bool cancelled = false;
  // The calculations inside the loop report here, so that they leave the caption and count of the
  // outer progress alone.
  VSilentProgress silent;
  for (VProperty* property : properties.Items()) {
    progress_.SetMessage(messagePrefix + property->Name);
    work(TbrCalcProperty(*property, silent, options_));
    progress_.Step();
    // Asked after the work, so the property in hand is always completed. With three properties and
    // a cancel during the second, two are done, the third keeps its earlier result and the run
    // returns false.
    if ((cancelled = progress_.Cancelled())) break;
  }
  progress_.Finish();
  return !cancelled;
}

bool TbrCalcPortfolio::RevalueProperties() {
  // The result of each valuation is dropped, so only a cancel ends the run; an empty portfolio
  // returns true.
  return ForEachProperty("Revaluing properties", "Revaluing ",
                         [](TbrCalcProperty calc) { calc.CalculateValuation(); });
}

bool TbrCalcPortfolio::RecalculatePropertyDCFs() {
  return ForEachProperty("Recalculating property DCFs", "Recalculating ",
                         [](TbrCalcProperty calc) { calc.CalculateDCF(); });
}

bool TbrCalcPortfolio::CalculateAllValuations() {
  return RevalueProperties() && CalculateValuation();
}

bool TbrCalcPortfolio::CalculateAllDCFs() {
  return RecalculatePropertyDCFs() && CalculateDCF();
}

}  // namespace brantor
