/*
 * Resets and copies a dated set of prices field by field, leaving the costs to the cost object's
 * own Clear and Assign.
 */
#include "core/model/transactions/transaction.h"

namespace brantor {

void VTransaction::Clear() {
  Date = kEmptyDate;
  Method = TManualAuto::Manual;
  Gross = Money();
  Net = Money();
  NetNet = Money();
  Costs.Clear();
}

void VTransaction::Assign(const VTransaction& source) {
  Costs.Assign(source.Costs);
  Date = source.Date;
  Method = source.Method;
  Gross = source.Gross;
  Net = source.Net;
  NetNet = source.NetNet;
  Aggregate = source.Aggregate;
}

}  // namespace brantor
