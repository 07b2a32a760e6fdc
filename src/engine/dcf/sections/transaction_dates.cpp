/*
 * Works out the dates of a DCF's purchase and sale, clamping each by the DCF and then holding the
 * purchase to the sale.
 */
#include "engine/dcf/sections/transaction_dates.h"

#include <algorithm>

#include "core/model/investment/investment.h"
#include "engine/dcf/dcf.h"

namespace brantor {

TDateTime DCFSaleDate(const VDCF& dcf, const VInvestment& investment) {
  return dcf.ClampSaleDate(investment.Sale.Date);
}

VDCFTransactionDates DCFTransactionDates(const VDCF& dcf, const VInvestment& buyer,
                                         const VInvestment& seller) {
  const TDateTime sale = DCFSaleDate(dcf, seller);
  // A purchase clamped to 1 June with a sale on 1 March is moved to 1 March.
  return {std::min(dcf.ClampPurchaseDate(buyer.Purchase.Date), sale), sale};
}

}  // namespace brantor
