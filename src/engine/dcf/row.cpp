#include "engine/dcf/row.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/runtime/error.h"
#include "engine/payments/sort_by_day.h"

namespace brantor {

namespace {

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

// A total's cell sums its run in date order from nothing, as a cell taking the payments
// themselves sums them.
template <typename P>
void SumRun(VPaymentCell& cell, std::span<const P> run) {
  for (const P& payment : run) cell.Value += payment.Amount();
}

}  // namespace

void VRow::Clear() {
  VCustomRow::Clear();
  keepCells_ = false;
  Payments.Clear();
  parts_.clear();
  dayCounts_.reset();
}

// Each cell takes a run of the payments in date order and shows them in the row's currency and
// format. A plain row's cells refer to its list. A total's cells sum the dates and amounts of
// its rows' payments, gathered for the while, as its cells' payments are again when asked for.
void VRow::Layout(const VDCFColumns& columns, int firstIndex) {
  if (std::exchange(keepCells_, false)) return;
  if (IsTotal()) {
    DatedAmounts sorted(static_cast<std::size_t>(PaymentCount()));
    std::vector<double> rates;
    PutInDayOrder(rates, [&](std::size_t place, TDateTime date, double amount) {
      sorted[place] = {date, amount};
    });
    LayoutRuns(columns, firstIndex, std::span<const DatedAmount>(sorted), SumRun<DatedAmount>);
  } else {
    Payments.SortByDate();
    LayoutRuns(columns, firstIndex, Payments.Items(),
               [](VPaymentCell& cell, std::span<const VPayment> run) { cell.SetPayments(run); });
  }
}

void VRow::LayoutAhead(const VDCFColumns& columns, int firstIndex) {
  Layout(columns, firstIndex);
  keepCells_ = true;
}

template <typename P, typename Fill>
void VRow::LayoutRuns(const VDCFColumns& columns, int firstIndex, std::span<const P> sorted,
                      const Fill& fill) {
  // A row laid out again, or given a cleared row's cells, makes its cells where they were.
  VCellBlock<VPaymentCell> cells = EmptyCells(columns, Cells.TakeBlockRoom<VPaymentCell>());
  std::size_t next = 0;
  for (std::size_t j = 0; j < cells.size(); ++j) {
    VPaymentCell& cell = cells[j];
    fill(cell, NextRun(sorted, next, cell.StartDate, cell.EndDate, j + 1 == cells.size()));
  }
  const int columnCount = static_cast<int>(cells.size());
  Cells.SetBlock(firstIndex, std::move(cells));
  Cells.SetCount(firstIndex + columnCount);
}

VCellBlock<VPaymentCell> VRow::EmptyCells(const VDCFColumns& columns,
                                           VCellBlock<VPaymentCell> cells) const {
  const int columnCount = columns.GetCount();
  cells.reserve(static_cast<std::size_t>(columnCount));
  for (int j = 0; j < columnCount; ++j) {
    const VDCFColumn& column = columns.GetItem(j);
    cells.emplace_back(CellStyle(), column.StartDate, column.EndDate);
  }
  return cells;
}

// A part's cell takes the payments marked as the part's from each run of this row's, so it sums
// its own payments in their day order, as its own layout would.
void VRow::LayoutWithParts(const VDCFColumns& columns, int firstIndex,
                           std::span<const VPayment> sorted, std::span<const std::uint8_t> whose,
                           std::span<VRow* const> parts) {
  std::vector<VCellBlock<VPaymentCell>> partCells;
  partCells.reserve(parts.size());
  for (const VRow* part : parts) partCells.push_back(part->EmptyCells(columns));
  std::size_t column = 0;
  LayoutRuns(columns, firstIndex, sorted, [&](VPaymentCell& cell, std::span<const VPayment> run) {
    const auto first = static_cast<std::size_t>(run.data() - sorted.data());
    for (std::size_t i = 0; i < run.size(); ++i) {
      const double amount = run[i].Amount();
      cell.Value += amount;
      if (const std::uint8_t mark = whose[first + i]) partCells[mark - 1u][column].Value += amount;
    }
    ++column;
  });
  keepCells_ = true;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    parts[k]->Cells.SetBlock(firstIndex, std::move(partCells[k]));
    parts[k]->Cells.SetCount(firstIndex + columns.GetCount());
    parts[k]->keepCells_ = true;
  }
}

double VRow::RateFrom(const VRow& /*row*/) const {
  return 1;
}

void VRow::AddPayments(const VRow& row) {
  const int count = row.PaymentCount();
  if (count == 0) return;
  Payments.Reserve(Payments.Count() + count);
  std::vector<double> rates{RateFrom(row)};
  const auto append = [this](TDateTime date, double amount) { Payments.AddPayment(date, amount); };
  row.ForEachPayment(append, rates);
}

void VRow::AddPaymentsInDayOrder(const VRow& row) {
  const int count = row.PaymentCount();
  if (count == 0) return;
  const std::span<VPayment> added = Payments.AddEmpty(count);
  std::vector<double> rates{RateFrom(row)};
  row.PutInDayOrder(rates, [&](std::size_t place, TDateTime date, double amount) {
    added[place].SetDate(date);
    added[place].SetAmount(amount);
  });
}

void VRow::AddPaymentsLayingOut(VRow& row, const VDCFColumns& columns, int firstIndex) {
  // Converted, they are not the amounts row sums.
  if (RateFrom(row) != 1 || !row.IsTotal()) {
    AddPaymentsInDayOrder(row);
    return;
  }
  // In the order added, row's payments come in stretches: its own before each part, then the
  // part's. Each stretch is kept by where it ends, and the number of the part laid out with
  // row, from 1, or 0; a number takes a byte a payment.
  std::vector<VRow*> laid;
  std::vector<std::pair<std::size_t, std::uint8_t>> stretches;
  std::size_t end = 0;
  int own = 0;
  for (const Part& part : row.parts_) {
    end += static_cast<std::size_t>(part.OwnBefore - own);
    own = part.OwnBefore;
    stretches.emplace_back(end, 0);
    end += static_cast<std::size_t>(part.Row->PaymentCount());
    std::uint8_t number = 0;
    if (part.Rate == 1 && part.Row->IsTotal() && laid.size() < 255) {
      laid.push_back(part.Row);
      number = static_cast<std::uint8_t>(laid.size());
    }
    stretches.emplace_back(end, number);
  }
  const auto count = static_cast<std::size_t>(row.PaymentCount());
  stretches.emplace_back(count, 0);

  const std::span<VPayment> added = Payments.AddEmpty(static_cast<int>(count));
  std::vector<std::uint8_t> whose(count);
  std::size_t next = 0;
  auto stretch = stretches.begin();
  std::vector<double> rates{1};
  row.PutInDayOrder(rates, [&](std::size_t place, TDateTime date, double amount) {
    while (next >= stretch->first) ++stretch;
    added[place].SetDate(date);
    added[place].SetAmount(amount);
    whose[place] = stretch->second;
    ++next;
  });
  row.LayoutWithParts(columns, firstIndex, added, whose, laid);
}

void VRow::AddRow(VRow& row) {
  if (row.PaymentCount() == 0) return;
  parts_.push_back({&row, RateFrom(row), Payments.Count()});
}

void VRow::AddTotalOf(const VRow& total) {
  if (total.PaymentCount() == 0) return;
  if (dayCounts_) {
    total.ForEachPayment([&](TDateTime date, double /*amount*/) { dayCounts_->Add(DateOf(date)); });
  }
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

void VRow::CountDaysOfTotals() {
  if (!dayCounts_) dayCounts_ = std::make_unique<TDayCounts>();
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

template <typename Visit>
void VRow::ForEachPayment(const Visit& visit, std::vector<double>& rates) const {
  const std::span<const VPayment> own = Payments.Items();
  const auto visitOwn = [&](int from, int to) {
    if (to > static_cast<int>(own.size()))
      RaiseError("VRow: a part follows payments deleted since");
    for (int i = from; i < to; ++i) {
      const VPayment& payment = own[static_cast<std::size_t>(i)];
      double amount = payment.Amount();
      // The innermost rate first, as each total converted what it took in.
      for (auto rate = rates.rbegin(); rate != rates.rend(); ++rate) {
        if (*rate != 1) amount *= *rate;
      }
      visit(payment.Date(), amount);
    }
  };
  int done = 0;
  for (const Part& part : parts_) {
    visitOwn(done, part.OwnBefore);
    done = part.OwnBefore;
    rates.push_back(part.Rate);
    part.Row->ForEachPayment(visit, rates);
    rates.pop_back();
  }
  visitOwn(done, static_cast<int>(own.size()));
}

template <typename Visit>
void VRow::ForEachPayment(const Visit& visit) const {
  std::vector<double> rates;
  ForEachPayment(visit, rates);
}

template <typename Count>
void VRow::ForEachDayCount(const Count& count) const {
  if (dayCounts_ && dayCounts_->Usable() &&
      dayCounts_->Total() == static_cast<std::size_t>(PaymentCount())) {
    dayCounts_->ForEachDay(count);
    return;
  }
  for (const VPayment& payment : Payments.Items()) count(DateOf(payment.Date()), 1);
  for (const Part& part : parts_) part.Row->ForEachDayCount(count);
}

// Counted out by day in two walks over the rows when they are in day order and dense enough, as
// laid-out rows are; otherwise gathered and sorted.
template <typename Put>
void VRow::PutInDayOrder(std::vector<double>& rates, const Put& put) const {
  TDaySpan span;
  AddEndsTo(span);
  if (span.Countable()) {
    TDayPlaces places(span);
    bool held = true;
    ForEachDayCount([&](TDateTime day, std::size_t count) {
      if (span.Holds(day)) {
        places.Count(day, count);
      } else {
        held = false;
      }
    });
    if (held) {
      places.Counted();
      const auto place = [&](TDateTime date, double amount) {
        put(places.Place(DateOf(date)), date, amount);
      };
      ForEachPayment(place, rates);
      return;
    }
  }
  // Otherwise a stable sort of the days gives each payment its place.
  std::vector<sort_by_day::DayAndIndex> order;
  order.reserve(span.Count());
  ForEachPayment(
      [&](TDateTime date, double /*amount*/) {
        order.push_back({DateOf(date), order.size()});
      },
      rates);
  SortByDay(order, [](const sort_by_day::DayAndIndex& item) { return item.day; });
  std::vector<std::size_t> places(order.size());
  for (std::size_t place = 0; place < order.size(); ++place) places[order[place].index] = place;
  std::size_t next = 0;
  ForEachPayment([&](TDateTime date, double amount) { put(places[next++], date, amount); }, rates);
}

void VRow::AddEndsTo(TDaySpan& span) const {
  const std::span<const VPayment> own = Payments.Items();
  if (!IsTotal()) {
    if (!own.empty()) {
      span.AddEnds(DateOf(own.front().Date()), DateOf(own.back().Date()), own.size());
    }
    return;
  }
  for (const VPayment& payment : own) span.Add(DateOf(payment.Date()));
  for (const Part& part : parts_) part.Row->AddEndsTo(span);
}

std::span<const VPayment> VRow::SortedPayments(VPaymentList& scratch) const {
  if (!IsTotal()) return Payments.Items();
  scratch.Clear();
  scratch.Reserve(PaymentCount());
  ForEachPayment([&](TDateTime date, double amount) { scratch.AddPayment(date, amount); });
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
