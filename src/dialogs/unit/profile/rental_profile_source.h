#pragma once

#include <string>

#include "core/runtime/date_time.h"
#include "ui/grid/grid_data_source.h"

namespace brantor {

class VCalcRentalProfile;
class VRentalProfile;

// A rental profile's rows in a grid: date, amount, event and the basis its rent was set on. A
// typed amount makes the row's basis Amount (a Geared row's amount is its gearing percentage and
// stays Geared); a changed basis has the item's calculator work the row's amount out again. Only
// Review and Step rows change their event, and only between those two.
class TdsRentalProfile : public TGridDataSource {
  Q_OBJECT

 public:
  enum { kDate, kAmount, kEvent, kBasis };

  explicit TdsRentalProfile(QObject* parent = nullptr);

  // Binds profile (not owned; null: no records) and re-reads it.
  void SetProfile(VRentalProfile* profile);
  // Who works a row's amount out from its basis, at date (not owned; null: amounts stay).
  void SetCalculator(VCalcRentalProfile* calculator, TDateTime date);
  // A head lease's rows may be geared to a percentage of the rent.
  void SetHeadLeaseMode(bool headLease) { headLease_ = headLease; }
  void SetCurrency(const std::string& currencyCode);
  // Nothing can be typed while the profile is built automatically.
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

  int RecordCount() const override;
  QVariant GetValue(int record, int column) const override;
  TColumnKind KindOf(int record, int column) const override;
  bool IsEditable(int record, int column) const override;
  TEnumChoices EnumChoices(int record, int column) const override;
  QString DisplayText(int record, int column, const QVariant& value) const override;

 protected:
  int AppendItem() override;
  void InsertItem(int record) override;
  void DeleteItem(int record) override;
  void WriteValue(int record, int column, const QVariant& value) override;

 private:
  bool IsGeared(int record) const;

  VRentalProfile* profile_ = nullptr;
  VCalcRentalProfile* calculator_ = nullptr;
  TDateTime date_ = kEmptyDate;
  bool headLease_ = false;
  bool readOnly_ = false;
  std::string amountPattern_ = ",0";
};

}  // namespace brantor
