#include "engine/dcf/sections/transaction_dates.h"

#include <algorithm>

#include "core/model/investment/investment.h"
#include "engine/dcf/dcf.h"

namespace brantor {

TDateTime DCFSaleDate(const VDCF& dcf, const VInvestment& investment) {
  return dcf.ClampSaleDate(investment.Sale.Date);
}

TDateTime DCFPurchaseDate(const VDCF& dcf, const VInvestment& investment) {
  return std::min(dcf.ClampPurchaseDate(investment.Purchase.Date), DCFSaleDate(dcf, investment));
}

}  // namespace brantor
