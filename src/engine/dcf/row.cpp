#include "engine/dcf/row.h"

#include <span>
#include <utility>
#include <vector>

#include "core/runtime/error.h"
#include "engine/payments/sort_by_day.h"

namespace brantor {

namespace {

// A payment's date and amount, all that a total's cells take of it.
struct DatedAmount {
  TDateTime date;
  double amount;
  TDateTime Date() const { return date; }
  double Amount() const { return amount; }
};
using DatedAmounts = std::vector<DatedAmount>;

// The run of sorted from next on that a column from start to end sums, next moved past it.
// Payments before start are passed over; the last column takes every later payment.
template <typename P>
std::span<const P> NextRun(std::span<const P> sorted, std::size_t& next, TDateTime start,
                           TDateTime end, bool last) {
  while (next < sorted.size() && sorted[next].Date() < start &&
         (last || sorted[next].Date() < end)) {
    ++next;
  }
  std::size_t stop = next;
  while (stop < sorted.size() && (last || sorted[stop].Date() < end)) ++stop;
  const std::span<const P> run = sorted.subspan(next, stop - next);
  next = stop;
  return run;
}

int CountOf(const VPaymentList& payments) {
  return payments.Count();
}

int CountOf(const DatedAmounts& payments) {
  return static_cast<int>(payments.size());
}

void Append(VPaymentList& out, const VPayment& payment) {
  out.AddPayment(payment.Date(), payment.Amount());
}

void Append(DatedAmounts& out, const VPayment& payment) {
  out.push_back({payment.Date(), payment.Amount()});
}

void AppendAll(VPaymentList& out, const VPaymentList& payments) {
  out.AddFrom(payments);
}

void AppendAll(DatedAmounts& out, const VPaymentList& payments) {
  for (const VPayment& payment : payments.Items()) Append(out, payment);
}

// Each amount from first on multiplied by rate, as each payment would be on its own; a rate of
// 1 leaves every finite amount as it is.
void Convert(VPaymentList& payments, int first, double rate) {
  if (rate == 1) return;
  for (int i = first; i < payments.Count(); ++i) {
    VPayment& payment = payments.GetItem(i);
    payment.SetAmount(payment.Amount() * rate);
  }
}

void Convert(DatedAmounts& payments, int first, double rate) {
  if (rate == 1) return;
  for (auto at = payments.begin() + first; at != payments.end(); ++at) at->amount *= rate;
}

}  // namespace

void VRow::Clear() {
  VCustomRow::Clear();
  Payments.Clear();
  parts_.clear();
}

// Each cell takes a run of the payments in date order and shows them in the row's currency and
// format. A plain row's cells refer to its list. A total's cells sum the dates and amounts of
// its rows' payments, gathered for the while, as its cells' payments are again when asked for.
void VRow::Layout(const VDCFColumns& columns, int firstIndex) {
  const TCellStyle style{CurrencyCode, DisplayFormat};
  const int columnCount = columns.GetCount();
  std::vector<VPaymentCell> cells;
  cells.reserve(static_cast<std::size_t>(columnCount));
  const auto putCells = [&]<typename P>(std::span<const P> sorted, auto sum) {
    std::size_t next = 0;
    for (int j = 0; j < columnCount; ++j) {
      const VDCFColumn& column = columns.GetItem(j);
      VPaymentCell& cell = cells.emplace_back(style, column.StartDate, column.EndDate);
      sum(cell, NextRun(sorted, next, column.StartDate, column.EndDate, j == columnCount - 1));
    }
  };
  if (IsTotal()) {
    DatedAmounts gathered;
    gathered.reserve(static_cast<std::size_t>(PaymentCount()));
    Gather(gathered);
    SortByDay(gathered, [](const DatedAmount& payment) { return payment.date; });
    // Summed in date order from nothing, as a cell taking the payments themselves sums them.
    putCells(std::span<const DatedAmount>(gathered),
             [](VPaymentCell& cell, std::span<const DatedAmount> run) {
               for (const DatedAmount& payment : run) cell.Value += payment.amount;
             });
  } else {
    Payments.SortByDate();
    putCells(Payments.Items(),
             [](VPaymentCell& cell, std::span<const VPayment> run) { cell.SetPayments(run); });
  }
  Cells.SetBlock(firstIndex, std::move(cells));
  Cells.SetCount(firstIndex + columnCount);
}

double VRow::RateFrom(const VRow& /*row*/) const {
  return 1;
}

void VRow::AddPayments(const VRow& row) {
  const int count = row.PaymentCount();
  if (count == 0) return;
  const double rate = RateFrom(row);
  const int first = Payments.Count();
  Payments.Reserve(first + count);
  row.Gather(Payments);
  Convert(Payments, first, rate);
}

void VRow::AddRow(const VRow& row) {
  if (row.PaymentCount() == 0) return;
  parts_.push_back({&row, RateFrom(row), Payments.Count()});
}

void VRow::AddTotalOf(const VRow& total) {
  if (total.PaymentCount() == 0) return;
  const double rate = RateFrom(total);
  int own = 0;
  const auto copyOwn = [&](int end) {
    for (; own < end; ++own) {
      const VPayment& payment = total.Payments.GetItem(own);
      Payments.AddPayment(payment.Date(), payment.Amount() * rate);
    }
  };
  for (const Part& part : total.parts_) {
    if (part.Rate != 1) RaiseError("VRow.AddTotalOf: the total converts its rows");
    copyOwn(part.OwnBefore);
    parts_.push_back({part.Row, rate, Payments.Count()});
  }
  copyOwn(total.Payments.Count());
}

void VRow::Scale(double factor) {
  for (int i = 0; i < Payments.Count(); ++i) {
    VPayment& payment = Payments.GetItem(i);
    payment.SetAmount(payment.Amount() * factor);
  }
}

int VRow::PaymentCount() const {
  int count = Payments.Count();
  for (const Part& part : parts_) count += part.Row->PaymentCount();
  return count;
}

template <typename Out>
void VRow::Gather(Out& out) const {
  if (!IsTotal()) {
    AppendAll(out, Payments);
    return;
  }
  int own = 0;
  const auto copyOwn = [&](int end) {
    for (; own < end; ++own) Append(out, Payments.GetItem(own));
  };
  for (const Part& part : parts_) {
    copyOwn(part.OwnBefore);
    const int first = CountOf(out);
    part.Row->Gather(out);
    Convert(out, first, part.Rate);
  }
  copyOwn(Payments.Count());
}

std::span<const VPayment> VRow::SortedPayments(VPaymentList& scratch) const {
  if (!IsTotal()) return Payments.Items();
  scratch.Clear();
  scratch.Reserve(PaymentCount());
  Gather(scratch);
  scratch.SortByDate();
  return scratch.Items();
}

std::span<const VPayment> VRow::CellPayments(int index, VPaymentList& scratch) const {
  const std::span<const VPayment> sorted = SortedPayments(scratch);
  const int count = GetCellCount();
  std::size_t next = 0;
  for (int i = 0; i <= index && i < count; ++i) {
    const auto* cell = dynamic_cast<const VPaymentCell*>(GetCell(i));
    if (cell == nullptr) continue;
    const std::span<const VPayment> run =
        NextRun(sorted, next, cell->StartDate, cell->EndDate, i == count - 1);
    if (i == index) return run;
  }
  return {};
}

}  // namespace brantor
