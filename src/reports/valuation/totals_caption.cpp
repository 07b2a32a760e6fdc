/*
 * Sets the variable on every call, to an empty text without an investment, so a reused report does
 * not keep an earlier caption.
 */
#include "reports/valuation/totals_caption.h"

#include "core/model/investment/investment.h"

namespace brantor {

void SetTotalsCaption(Report& report, VInvestment* investment) {
  report.SetVariable("TotalsCaption",
                     investment != nullptr ? investment->MixedTotalsCaption() : std::string());
}

}  // namespace brantor
