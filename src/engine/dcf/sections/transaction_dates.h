#pragma once

#include "core/runtime/date_time.h"

namespace brantor {

class VDCF;
class VInvestment;

// The dates a DCF buys and sells an investment on, the rent running between them.
struct VDCFTransactionDates {
  TDateTime Purchase;
  TDateTime Sale;
};

// The date a DCF sells the investment on: its sale's date when strictly inside the term, else
// the exit.
TDateTime DCFSaleDate(const VDCF& dcf, const VInvestment& investment);
// The seller's sale date as above, and the buyer's purchase date, not before the start and not
// after that sale, so that nothing is bought after it is sold. A property of a portfolio bought
// or sold as a whole has the portfolio for buyer or seller.
VDCFTransactionDates DCFTransactionDates(const VDCF& dcf, const VInvestment& buyer,
                                         const VInvestment& seller);

}  // namespace brantor
