#pragma once

#include "ui/grid/grid_data_source.h"

namespace brantor {

class VRunningYields;

// The running yields of a valuation, one row a date: the incomes from that date on and the yield
// they give. Only the yield is typed; the incomes are the valuation's.
class TdsRunningYield : public TGridDataSource {
  Q_OBJECT

 public:
  enum { kDate, kGrossIncome, kHeadRent, kCosts, kNetIncome, kYield };

  explicit TdsRunningYield(QObject* parent = nullptr);

  // Binds yields (not owned; null: no records) and re-reads them.
  void SetRunningYields(VRunningYields* yields);
  VRunningYields* RunningYields() const { return yields_; }

  int RecordCount() const override;
  QVariant GetValue(int record, int column) const override;

 protected:
  int AppendItem() override;
  void InsertItem(int record) override;
  void DeleteItem(int record) override;
  void WriteValue(int record, int column, const QVariant& value) override;

 private:
  VRunningYields* yields_ = nullptr;
};

}  // namespace brantor
