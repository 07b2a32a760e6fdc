#pragma once

#include "ui/grid/grid_data_source.h"

namespace brantor {

class VCost;
class VCostList;

// A property's costs: name, amount, the unit each applies to, the basis its amount is read on
// and whether it is an income or a capital cost. The amount shows and edits as its basis says:
// a percentage of rent, a rate per area unit or a sum in the property's currency.
class TdsCost : public TGridDataSource {
  Q_OBJECT

 public:
  enum TColumn { kName, kAmount, kScope, kBasis, kType };

  explicit TdsCost(QObject* parent = nullptr);

  VCostList* GetList() const { return list_; }
  // Stores the list and nothing else: the caller calls DataChanged.
  void SetList(VCostList* list) { list_ = list; }
  VCost* Cost(int record) const;
  // The currency the amounts show in.
  void SetCurrencyCode(std::string code) { currencyCode_ = std::move(code); }
  // "All Units" first, then the property's units.
  void SetScopeChoices(TNamedObjects choices) { scopes_ = std::move(choices); }
  const TNamedObjects& ScopeChoices() const { return scopes_; }

  int RecordCount() const override;
  QVariant GetValue(int record, int column) const override;
  TColumnKind KindOf(int record, int column) const override;
  TNamedObjects Choices(int record, int column) const override;
  QString DisplayText(int record, int column, const QVariant& value) const override;

 protected:
  int AppendItem() override;
  void InsertItem(int record) override;
  void DeleteItem(int record) override;
  void WriteValue(int record, int column, const QVariant& value) override;

 private:
  VCostList* list_ = nullptr;
  std::string currencyCode_;
  TNamedObjects scopes_;
};

}  // namespace brantor
