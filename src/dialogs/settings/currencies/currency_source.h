#pragma once

#include "ui/grid/grid_data_source.h"

namespace brantor {

class VCurrencyCodeList;

// A currency-code list in a grid of Code, Symbol, Description and Suffix, writing edits straight
// into the codes; new rows are empty codes.
class TdsCurrency : public TGridDataSource {
  Q_OBJECT

 public:
  enum { kCode, kSymbol, kDescription, kSuffix };

  explicit TdsCurrency(QObject* parent = nullptr);

  // Binds list (not owned; null: no records) and re-reads it.
  void SetList(VCurrencyCodeList* list);

  int RecordCount() const override;
  QVariant GetValue(int record, int column) const override;

 protected:
  int AppendItem() override;
  void InsertItem(int record) override;
  void DeleteItem(int record) override;
  void WriteValue(int record, int column, const QVariant& value) override;

 private:
  VCurrencyCodeList* list_ = nullptr;
};

}  // namespace brantor
