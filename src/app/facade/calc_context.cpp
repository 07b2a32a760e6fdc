#include "app/facade/calc_context.h"

#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "core/runtime/progress.h"
#include "engine/valuation/portfolio_valuation_builder.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/valuation.h"

namespace brantor {

bool TbrCalcProperty::CalculateValuation() {
  return VPropertyValuationBuilder(property_).Calculate(GetValuation(property_), options_,
                                                        property_.Date);
}

bool TbrCalcPortfolio::CalculateValuation() {
  return VPortfolioValuationBuilder(portfolio_, progress_)
      .Calculate(GetValuation(portfolio_), options_, portfolio_.Date);
}

bool TbrCalcPortfolio::RevalueProperties() {
  VPropertyList& properties = portfolio_.GetProperties();
  progress_.SetCaption("Revaluing properties");
  progress_.SetMax(properties.GetCount());
  progress_.Start();
  bool cancelled = false;
  for (VProperty* property : properties.Items()) {
    progress_.SetMessage("Revaluing " + property->Name);
    TbrCalcProperty(*property, options_).CalculateValuation();
    progress_.Step();
    if ((cancelled = progress_.Cancelled())) break;
  }
  progress_.Finish();
  return !cancelled;
}

bool TbrCalcPortfolio::CalculateAllValuations() {
  return RevalueProperties() && CalculateValuation();
}

}  // namespace brantor
