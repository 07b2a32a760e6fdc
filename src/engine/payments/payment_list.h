#pragma once

#include <span>
#include <vector>

#include "core/runtime/date_time.h"
#include "engine/payments/payment.h"

namespace brantor {

// An owning list of payments with the arithmetic on whole streams: present values, internal and
// modified rates of return, rents payable in advance and the apportionment of a stream that
// starts or stops between two payment dates. Rates are fractions.
class VPaymentList {
 public:
  VPaymentList() = default;
  VPaymentList(const VPaymentList&) = delete;
  VPaymentList& operator=(const VPaymentList&) = delete;
  // The room goes with the payments.
  VPaymentList(VPaymentList&&) = default;
  VPaymentList& operator=(VPaymentList&&) = default;

  VPayment& AddPayment(TDateTime date, double amount);
  VPayment& AddEmpty();
  // count payments with no date or amount yet, appended in place.
  std::span<VPayment> AddEmpty(int count);
  // Appends a copy of every payment of source without its log; the last one appended, or
  // nullptr when source is empty.
  VPayment* AddFrom(const VPaymentList& source);
  // Room for count payments in all, growing as adding one by one would, so that a list filled
  // piece by piece stays linear.
  void Reserve(int count);
  void Delete(int index);
  // Keeps the room, for payments added later.
  void Clear() { items_.clear(); }

  int Count() const { return static_cast<int>(items_.size()); }
  VPayment& GetItem(int index);
  const VPayment& GetItem(int index) const;
  // Every payment in list order, held in place as long as none is added.
  std::span<const VPayment> Items() const { return items_; }

  void Negate();
  // Earlier whole days first; payments on the same day keep their order.
  void SortByDate();
  // Turns a stream paid at the end of each period into one paid at its start: every payment
  // but the last takes the amount and log of the one after it.
  void ShiftInAdvance();

  double DiscountedSum(TDateTime baseDate, double rate);
  // The absolute value of the discounted sum of the negative payments.
  double DiscountedOutflows(TDateTime baseDate, double rate);
  // The sum of the positive payments compounded to toDate.
  double CompoundedInflows(TDateTime toDate, double rate);
  // The rate above -1 and up to 1000 at which the discounted sum is zero, to within 1e-10,
  // found by bisection; not a number when there is none in that range or the stream does not
  // both pay and receive money, so that no rate is ever taken for one found.
  double InternalRateOfReturn(TDateTime baseDate) const;
  // (inflows / outflows) ^ (1 / years between the dates) - 1; not a number when nothing was paid
  // out, the dates are the same or no real rate exists.
  static double ModifiedIRR(TDateTime date1, TDateTime date2, double inflows, double outflows);

  // Whole days between the first two, or the last two, payments; 0 for fewer than two.
  int FirstInterval() const;
  int LastInterval() const;

  // The list runs from one payment date before startDate to one after the end. The payment
  // for the period holding startDate is cut to its share of paymentsPerYear x days / 365 and
  // the payments outside the period are dropped; the log says how. Lists of fewer than two
  // payments are left alone.
  void ApportionStart(int paymentsPerYear, bool advance, TDateTime startDate);
  // The same for the period holding exitDate.
  void ApportionExit(int paymentsPerYear, bool advance, TDateTime exitDate);

 private:
  // Held in place, so that a whole fund's streams take a few blocks, not one each. Adding a
  // payment may move the others: a reference to one holds only until the next is added.
  std::vector<VPayment> items_;
};

}  // namespace brantor
