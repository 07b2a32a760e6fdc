#pragma once

#include <string>

#include "ui/grid/grid_data_source.h"

namespace brantor {

class VValueCosts;

// Purchaser's costs edited in place: a description, whether the amount is money or a percentage
// of the value, and the amount, shown as its type says.
class TdsValueCost : public TGridDataSource {
  Q_OBJECT

 public:
  enum { kDescription, kType, kAmount };

  explicit TdsValueCost(QObject* parent = nullptr);

  // Binds costs (not owned; null: no records) and re-reads them.
  void SetCosts(VValueCosts* costs);
  VValueCosts* Costs() const { return costs_; }
  void SetCurrencyCode(std::string code) { currencyCode_ = std::move(code); }

  int RecordCount() const override;
  QVariant GetValue(int record, int column) const override;
  TColumnKind KindOf(int record, int column) const override;
  QString DisplayText(int record, int column, const QVariant& value) const override;

 protected:
  int AppendItem() override;
  void InsertItem(int record) override;
  void DeleteItem(int record) override;
  void WriteValue(int record, int column, const QVariant& value) override;

 private:
  bool IsPercentage(int record) const;

  VValueCosts* costs_ = nullptr;
  std::string currencyCode_;
};

}  // namespace brantor
