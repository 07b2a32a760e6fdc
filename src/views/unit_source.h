#pragma once

#include "ui/grid/grid_data_source.h"

namespace brantor {

class VProperty;
class VUnit;

// The units of a property with their rents, lease dates and profiles. Status and Area are worked
// out from the unit and cannot be typed; reading a cell never values anything.
class TdsUnit : public TGridDataSource {
  Q_OBJECT

 public:
  enum TColumn {
    kInclude,
    kStatus,
    kRef,
    kName,
    kTenant,
    kArea,
    kCurrentRent,
    kERV,
    kLeaseStart,
    kLeaseExpiry,
    kRentReview,
    kCapProfile,
    kGrowthProfile,
    kVoid
  };

  explicit TdsUnit(QObject* parent = nullptr);

  VProperty* GetProperty() const { return property_; }
  // Stores the property and nothing else: the caller calls DataChanged.
  void SetProperty(VProperty* property) { property_ = property; }
  // The unit at record, or nullptr beyond the list.
  VUnit* Unit(int record) const;

  // The profile cells offer "Local", then the property's profiles, then the master portfolio's.
  void SetProfileChoices(TNamedObjects capProfiles, TNamedObjects growthProfiles);

  int RecordCount() const override;
  QVariant GetValue(int record, int column) const override;
  TNamedObjects Choices(int record, int column) const override;
  // Rents in the property's currency format; a profile by its name, the unit's own as "Local".
  QString DisplayText(int record, int column, const QVariant& value) const override;

 protected:
  int AppendItem() override;
  void InsertItem(int record) override;
  void DeleteItem(int record) override;
  void WriteValue(int record, int column, const QVariant& value) override;

 private:
  VProperty* property_ = nullptr;
  TNamedObjects capProfiles_;
  TNamedObjects growthProfiles_;
};

}  // namespace brantor
