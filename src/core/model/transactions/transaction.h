#pragma once

#include "core/enums/enum_names.h"
#include "core/model/transactions/transaction_cost.h"
#include "core/runtime/date_time.h"
#include "core/runtime/money.h"

namespace brantor {

// A dated purchase or sale of an investment with its prices: gross, net of the purchaser's
// costs, and net of the seller's cost too.
class VTransaction {
 public:
  VTransaction() = default;
  VTransaction(const VTransaction&) = delete;
  VTransaction& operator=(const VTransaction&) = delete;

  // An undated manual transaction at no price and without costs; Aggregate stays as it was.
  void Clear();
  void Assign(const VTransaction& source);

  VTransactionCost Costs;
  TDateTime Date = kEmptyDate;
  TManualAuto Method = TManualAuto::Manual;  // Auto: the price comes from a valuation
  Money Gross;
  Money Net;
  Money NetNet;
  // On a portfolio: its purchase or sale is the aggregate of its properties'.
  bool Aggregate = false;
};

}  // namespace brantor
