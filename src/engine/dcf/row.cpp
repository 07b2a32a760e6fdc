#include "engine/dcf/row.h"

#include <memory>

namespace brantor {

void VRow::Clear() {
  VCustomRow::Clear();
  Payments.Clear();
}

void VRow::Layout(const VDCFColumns& columns, int firstIndex) {
  Payments.SortByDate();
  const int columnCount = columns.GetCount();
  int next = 0;
  for (int j = 0; j < columnCount; ++j) {
    const VDCFColumn& column = columns.GetItem(j);
    auto& cell = static_cast<VPaymentCell&>(Cells.SetCell(
        firstIndex + j, std::make_unique<VPaymentCell>(CurrencyCode, DisplayFormat,
                                                       column.StartDate, column.EndDate)));
    const bool last = j == columnCount - 1;
    for (; next < Payments.Count(); ++next) {
      const VPayment& payment = Payments.GetItem(next);
      if (!last && payment.Date() >= column.EndDate) break;
      if (payment.Date() >= column.StartDate) cell.AddPayment(payment);
    }
  }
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
