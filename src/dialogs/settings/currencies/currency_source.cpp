/*
 * Maps grid records and columns to the fields of a bound currency-code list. Reads and writes pick
 * the field by column number, and row changes are passed on to the list.
 */
#include "dialogs/settings/currencies/currency_source.h"

#include <memory>

#include "core/currencies/currency_code.h"
#include "ui/grid/grid_values.h"

namespace brantor {

// The column order must match the enum kCode to kSuffix, because GetValue and WriteValue switch on
// the position: column 3 is the Suffix check box.
TdsCurrency::TdsCurrency(QObject* parent)
    : TGridDataSource({{.Caption = "Code", .Name = "Code"},
                       {.Caption = "Symbol", .Name = "Symbol"},
                       {.Caption = "Description", .Name = "Description"},
                       {.Caption = "Suffix", .Kind = TColumnKind::Check, .Name = "Suffix"}},
                      parent) {}

void TdsCurrency::SetList(VCurrencyCodeList* list) {
  list_ = list;
  DataChanged();
}

int TdsCurrency::RecordCount() const {
  // An unbound source reports no records, so a grid can be attached before SetList is called.
  return list_ == nullptr ? 0 : list_->GetCount();
}

QVariant TdsCurrency::GetValue(int record, int column) const {
  // A record outside the list yields an empty value, and the test precedes the use of list_.
  if (!IsRecord(record)) return {};
  const VCurrencyCode& code = list_->GetItem(record);
  switch (column) {
    case kCode:
      return QString::fromStdString(code.Code);
    case kSymbol:
      return QString::fromStdString(code.Symbol);
    case kDescription:
      return QString::fromStdString(code.Description);
    case kSuffix:
      return code.Suffix;
    default:
      return {};
  }
}

int TdsCurrency::AppendItem() {
  // Passes on the result of the list's Add; unlike RecordCount, this needs a bound list.
  return list_->Add(std::make_unique<VCurrencyCode>());
}

void TdsCurrency::InsertItem(int record) {
  list_->Insert(record, std::make_unique<VCurrencyCode>());
}

void TdsCurrency::DeleteItem(int record) {
  list_->Delete(record);
}

void TdsCurrency::WriteValue(int record, int column, const QVariant& value) {
  if (!IsRecord(record)) return;
  // The reference is into the list itself, so the assignments below need no writing back.
  VCurrencyCode& code = list_->GetItem(record);
  switch (column) {
    case kCode:
      code.Code = VariantToString(value);
      break;
    case kSymbol:
      code.Symbol = VariantToString(value);
      break;
    case kDescription:
      code.Description = VariantToString(value);
      break;
    case kSuffix:
      code.Suffix = VariantToBoolean(value);
      break;
    default:
      break;
  }
}

}  // namespace brantor
