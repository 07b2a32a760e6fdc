#pragma once

#include "core/runtime/date_time.h"

namespace brantor {

class VDCF;
class VInvestment;

// The date a DCF sells the investment on: its sale's date when strictly inside the term, else
// the exit.
TDateTime DCFSaleDate(const VDCF& dcf, const VInvestment& investment);
// The date a DCF buys the investment on: its purchase's date, not before the start and not after
// the sale, so that nothing is bought after it is sold.
TDateTime DCFPurchaseDate(const VDCF& dcf, const VInvestment& investment);

}  // namespace brantor
