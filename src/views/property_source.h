#pragma once

#include "ui/grid/grid_data_source.h"

namespace brantor {

class VCustomPortfolio;
class VProperty;

// The properties of a portfolio with their latest valuation figures. Only Include, Ref and Name
// are edited in the grid; set value writes every column back all the same.
class TdsProperty : public TGridDataSource {
  Q_OBJECT

 public:
  enum TColumn {
    kInclude,
    kRef,
    kName,
    kCurrency,
    kGross,
    kNet,
    kNetSay,
    kInitialYield,
    kRevYield,
    kEqYield
  };

  explicit TdsProperty(QObject* parent = nullptr);

  VCustomPortfolio* GetPortfolio() const { return portfolio_; }
  // Stores the portfolio and nothing else: the caller calls DataChanged.
  void SetPortfolio(VCustomPortfolio* portfolio) { portfolio_ = portfolio; }
  // The property at record, or nullptr beyond the list.
  VProperty* Property(int record) const;

  int RecordCount() const override;
  QVariant GetValue(int record, int column) const override;
  // Amounts in the property's own currency format.
  QString DisplayText(int record, int column, const QVariant& value) const override;
  // A property whose valuation is locked shows in blue.
  QVariant data(const QModelIndex& index, int role) const override;

 protected:
  int AppendItem() override;
  void InsertItem(int record) override;
  void DeleteItem(int record) override;
  void WriteValue(int record, int column, const QVariant& value) override;

 private:
  VCustomPortfolio* portfolio_ = nullptr;
};

}  // namespace brantor
