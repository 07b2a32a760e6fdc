#pragma once

#include "ui/grid/grid_data_source.h"

namespace brantor {

class VRateProfile;

// A rate profile's yearly rates in a grid: the calendar year each applies to, and the rate in
// percent. Rates are never negative: the sign of a typed rate is dropped.
class TdsRates : public TGridDataSource {
  Q_OBJECT

 public:
  enum { kYear, kRate };

  // profile is not owned and must outlive the source.
  explicit TdsRates(VRateProfile& profile, QObject* parent = nullptr);

  int RecordCount() const override;
  QVariant GetValue(int record, int column) const override;

 protected:
  int AppendItem() override;
  void InsertItem(int record) override;
  void DeleteItem(int record) override;
  void WriteValue(int record, int column, const QVariant& value) override;

 private:
  VRateProfile& profile_;
};

}  // namespace brantor
