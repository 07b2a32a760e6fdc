#include "engine/dcf/row.h"

#include <span>
#include <utility>
#include <vector>

namespace brantor {

void VRow::Clear() {
  VCustomRow::Clear();
  Payments.Clear();
}

// Each cell takes a run of the payments, which the row keeps in date order, and shows them in
// the row's currency and format.
void VRow::Layout(const VDCFColumns& columns, int firstIndex) {
  Payments.SortByDate();
  const std::span<const VPayment> sorted = Payments.Items();
  const TCellStyle style{CurrencyCode, DisplayFormat};
  const int columnCount = columns.GetCount();
  std::vector<VPaymentCell> cells;
  cells.reserve(static_cast<std::size_t>(columnCount));
  std::size_t next = 0;
  for (int j = 0; j < columnCount; ++j) {
    const VDCFColumn& column = columns.GetItem(j);
    VPaymentCell& cell = cells.emplace_back(style, column.StartDate, column.EndDate);
    const bool last = j == columnCount - 1;
    // Payments before the first column are in no cell.
    while (next < sorted.size() && sorted[next].Date() < column.StartDate &&
           (last || sorted[next].Date() < column.EndDate)) {
      ++next;
    }
    std::size_t end = next;
    while (end < sorted.size() && (last || sorted[end].Date() < column.EndDate)) ++end;
    cell.SetPayments(sorted.subspan(next, end - next));
    next = end;
  }
  Cells.SetBlock(firstIndex, std::move(cells));
  Cells.SetCount(firstIndex + columnCount);
}

void VRow::AddPayments(const VRow& row) {
  Payments.AddFrom(row.Payments);
}

void VRow::Scale(double factor) {
  for (int i = 0; i < Payments.Count(); ++i) {
    VPayment& payment = Payments.GetItem(i);
    payment.SetAmount(payment.Amount() * factor);
  }
}

}  // namespace brantor
