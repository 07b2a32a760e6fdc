#include "app/facade/report_context.h"

#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "engine/valuation/valuation.h"
#include "reports/driver/report_driver.h"

namespace brantor {

bool TbrReportProperty::DetailedValuation(ReportCommand& command) {
  return driver_.PropertyDetailedValuation(property_, GetValuation(property_), command,
                                           property_.Date);
}

bool TbrReportProperty::SummaryValuation(ReportCommand& command) {
  return driver_.PropertySummaryValuation(property_, GetValuation(property_), command,
                                          property_.Date);
}

bool TbrReportProperty::CompositeValuation(ReportCommand& command) {
  return driver_.PropertyCompositeValuation(property_, GetValuation(property_), command,
                                            property_.Date);
}

bool TbrReportPortfolio::DetailedValuation(ReportCommand& command) {
  return driver_.PortfolioDetailedValuation(portfolio_, GetValuation(portfolio_), command,
                                            portfolio_.Date);
}

bool TbrReportPortfolio::SummaryValuation(ReportCommand& command) {
  return driver_.PortfolioSummaryValuation(portfolio_, GetValuation(portfolio_), command);
}

bool TbrReportPortfolio::CompositeValuation(ReportCommand& command) {
  return driver_.PortfolioCompositeValuation(portfolio_, GetValuation(portfolio_), command,
                                             portfolio_.Date);
}

}  // namespace brantor
