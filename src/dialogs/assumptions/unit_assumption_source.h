#pragma once

#include "ui/grid/grid_data_source.h"

namespace brantor {

class VProperty;
class VPropertyList;
class VUnit;

// The units of one property of a list with their own assumption values, read from the model at
// every ask. The property is the list's record the master grid has in focus; with none there
// are no records.
class TdsUnitAssumptions : public TGridDataSource {
  Q_OBJECT

 public:
  enum TColumn {
    kName,
    kRef,
    kInitialYield,
    kRevYield,
    kExcessYield,
    kGrowth,
    kIndexation,
    kExitInitialYield,
    kExitRevYield,
    kRentFree,
    kFinalVoid
  };

  // list is not owned.
  explicit TdsUnitAssumptions(VPropertyList& list, QObject* parent = nullptr);

  // Shows the units of the property at record of the list (none for -1).
  void SetMasterRecord(int record);
  VProperty* MasterProperty() const;
  VUnit* Unit(int record) const;

  int RecordCount() const override;
  QVariant GetValue(int record, int column) const override;

 protected:
  int AppendItem() override;
  void InsertItem(int record) override;
  void DeleteItem(int record) override;
  void WriteValue(int record, int column, const QVariant& value) override;

 private:
  VPropertyList& list_;
  int masterRecord_ = -1;
};

}  // namespace brantor
