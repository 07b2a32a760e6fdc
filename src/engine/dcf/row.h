#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/dcf/custom_row.h"
#include "engine/payments/day_counts.h"
#include "engine/payments/payment_list.h"
#include "engine/payments/sort_by_day.h"

namespace brantor {

// A row of dated payments, laid out as one summing cell per period column. A total row adds up
// other rows without copying their payments: it gathers them when laid out and when asked for.
class VRow : public VCustomRow {
 public:
  void Clear() override;
  // Sorts the payments by date first, so that no payment is passed over. Payments before the
  // first column are in no cell; the last column takes every later one. A total's cells keep
  // their sums only.
  void Layout(const VDCFColumns& columns, int firstIndex) override;
  // Layout now, while the payments are at hand, the cells kept through the next Layout: for a
  // row whose payments are final.
  void LayoutAhead(const VDCFColumns& columns, int firstIndex);
  // Appends a copy, date and amount, of each payment of row, a total's gathered.
  void AddPayments(const VRow& row);
  // The same in day order, those of one day in the order they were added: a list sorted by day
  // afterwards comes out the same, with less left to sort.
  void AddPaymentsInDayOrder(const VRow& row);
  // The same, and where this row takes row's amounts as they are, row is laid out for columns
  // from the payments appended, so that a total is gathered once for both, and so is each of
  // row's first 255 parts that is a total row takes as it is: each keeps those cells through
  // its next Layout.
  void AddPaymentsLayingOut(VRow& row, const VDCFColumns& columns, int firstIndex);
  // Adds row up without copying its payments: row must outlive this one and keep its payments
  // as they are. A row taking this one's payments may lay row out.
  void AddRow(VRow& row);
  // Adds up what total adds up, and a copy of total's own payments, so that total need not
  // outlive this row. total converts nothing: it is a plain row, not one of another currency.
  void AddTotalOf(const VRow& total);
  // From now on the days of the payments AddTotalOf adds are counted as they are added, while
  // they are at hand, so that a row taking this one's payments in day order need not walk them
  // to count them. Payments added otherwise leave this row's days to be counted when needed.
  void CountDaysOfTotals();

  void Scale(double factor);

  // Whether the row adds up other rows.
  bool IsTotal() const { return !parts_.empty(); }
  // Its own payments and those of the rows it adds up.
  int PaymentCount() const;
  // Every payment in date order: a plain row's list, in order once laid out; a total's
  // gathered into scratch, as copies without their lines.
  std::span<const VPayment> SortedPayments(VPaymentList& scratch) const;
  // The run of those the cell at index sums; none for any other position.
  std::span<const VPayment> CellPayments(int index, VPaymentList& scratch) const;

  // The row's own payments; a total's rows are not among them.
  VPaymentList Payments;

 protected:
  // What each payment of row is multiplied by on joining this row.
  virtual double RateFrom(const VRow& row) const;

 private:
  // A payment's date and amount, all that a total's cells take of it.
  struct DatedAmount {
    // Left unset, as the places of a list in day order are each set once counted.
    DatedAmount() {}
    DatedAmount(TDateTime aDate, double anAmount) : date(aDate), amount(anAmount) {}
    TDateTime date;
    double amount;
    TDateTime Date() const { return date; }
    double Amount() const { return amount; }
  };
  using DatedAmounts = std::vector<DatedAmount>;

  struct Part {
    VRow* Row;
    double Rate;
    int OwnBefore;  // how many of the row's own payments come before this part's
  };

  // Calls visit(date, amount) for each payment in the order they were added, each part's
  // converted as it joined; rates are those of the totals this row is a part of, the outermost
  // first.
  template <typename Visit>
  void ForEachPayment(const Visit& visit, std::vector<double>& rates) const;
  template <typename Visit>
  void ForEachPayment(const Visit& visit) const;
  // Calls count(day, n) for each day of the payments ForEachPayment visits, n the payments on
  // it; a row whose days were counted as they were added gives its counts.
  template <typename Count>
  void ForEachDayCount(const Count& count) const;
  // Calls put(place, date, amount) for every payment in the order they were added, converted as
  // ForEachPayment converts them, place its position in day order: those of one day in the order
  // they were added. The places run from 0 to PaymentCount().
  template <typename Put>
  void PutInDayOrder(std::vector<double>& rates, const Put& put) const;
  // A cell per column, each filled by fill(cell, run) with the run of sorted, payments in day
  // order, that its column takes.
  template <typename P, typename Fill>
  void LayoutRuns(const VDCFColumns& columns, int firstIndex, std::span<const P> sorted,
                  const Fill& fill);
  // One empty cell per column, made in cells, an empty block whose room may be taken already.
  VCellBlock<VPaymentCell> EmptyCells(const VDCFColumns& columns,
                                      VCellBlock<VPaymentCell> cells = {}) const;
  // Lays out this total and each of parts, given by their number, from sorted, this row's
  // payments in day order, whose telling for each the number of the part it came from, or 0.
  void LayoutWithParts(const VDCFColumns& columns, int firstIndex, std::span<const VPayment> sorted,
                       std::span<const std::uint8_t> whose, std::span<VRow* const> parts);
  // The days of the payments, a plain row's taken from its first and last as when they are in
  // day order; a payment beyond them is found when they are counted.
  void AddEndsTo(TDaySpan& span) const;

  std::vector<Part> parts_;
  // Laid out already by a row that gathered its payments.
  bool keepCells_ = false;
  // The days of the payments AddTotalOf added, where asked for.
  std::unique_ptr<TDayCounts> dayCounts_;
};

}  // namespace brantor
