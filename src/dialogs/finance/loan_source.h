#pragma once

#include <string>

#include "ui/grid/grid_data_source.h"

namespace brantor {

class VLoanList;

// The loans of a finance in a read-only grid: name, amount (a percentage of the price, or money
// in the investment's currency) and rate.
class TdsLoan : public TGridDataSource {
  Q_OBJECT

 public:
  enum { kName, kAmount, kRate };

  explicit TdsLoan(QObject* parent = nullptr);

  // Binds loans (not owned; null: no records) and re-reads them.
  void SetLoans(VLoanList* loans);
  VLoanList* Loans() const { return loans_; }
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
  VLoanList* loans_ = nullptr;
  std::string currencyCode_;
};

}  // namespace brantor
