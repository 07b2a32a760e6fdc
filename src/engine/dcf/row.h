#pragma once

#include "engine/dcf/custom_row.h"
#include "engine/payments/payment_list.h"

namespace brantor {

// A row of dated payments, laid out as one summing cell per period column.
class VRow : public VCustomRow {
 public:
  void Clear() override;
  // Sorts the payments by date first, so that no payment is passed over. Payments before the
  // first column are in no cell; the last column takes every later one.
  void Layout(const VDCFColumns& columns, int firstIndex) override;
  // Appends a copy, date and amount, of each payment of row.
  virtual void AddPayments(const VRow& row);

  void Scale(double factor);

  VPaymentList Payments;
};

}  // namespace brantor
