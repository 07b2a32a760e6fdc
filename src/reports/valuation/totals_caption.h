#pragma once

#include "reports/engine/report.h"

namespace brantor {

class VInvestment;

// Sets the report's "TotalsCaption", which its page header shows where it is not empty: "Totals
// in mixed currencies, not converted" where the investment's totals add up several currencies,
// so that no such sum stands bare; empty otherwise, and without an investment.
void SetTotalsCaption(Report& report, VInvestment* investment);

}  // namespace brantor
