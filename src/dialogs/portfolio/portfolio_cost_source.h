#pragma once

#include <string>

#include "ui/grid/grid_data_source.h"

namespace brantor {

class VPortfolioCostList;

// A portfolio's cost list in a grid of two columns, Name and Amount, writing edits straight into
// its costs. An amount shows in the currency, or as a percentage for a cost on a share of rent.
class TdsPortfolioCost : public TGridDataSource {
  Q_OBJECT

 public:
  enum { kName, kAmount };

  explicit TdsPortfolioCost(QObject* parent = nullptr);

  // Binds list (not owned; null: no records) and re-reads it.
  void SetCosts(VPortfolioCostList* list);
  VPortfolioCostList* Costs() const { return costs_; }
  // Amounts show with the pattern of currencyCode's currency.
  void SetCurrency(const std::string& currencyCode);

  int RecordCount() const override;
  QVariant GetValue(int record, int column) const override;
  QString DisplayText(int record, int column, const QVariant& value) const override;

 protected:
  int AppendItem() override;
  void InsertItem(int record) override;
  void DeleteItem(int record) override;
  void WriteValue(int record, int column, const QVariant& value) override;

 private:
  VPortfolioCostList* costs_ = nullptr;
  std::string amountFormat_ = ",0";
};

}  // namespace brantor
