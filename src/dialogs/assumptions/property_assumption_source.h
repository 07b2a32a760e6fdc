#pragma once

#include "ui/grid/grid_data_source.h"

namespace brantor {

class VProperty;
class VPropertyList;

// The properties of a list with their global assumptions, read from the model at every ask: the
// "Apply" box is ticked when every kind applies and grey when some do; "Cmd" holds the "Copy"
// button.
class TdsPropertyAssumptions : public TGridDataSource {
  Q_OBJECT

 public:
  enum TColumn {
    kName,
    kRef,
    kApply,
    kCmd,
    kFirstYield,  // the seven yield columns, in TYieldColumn's order
    kRentFree = kFirstYield + 7,
    kFinalVoid,
    kBreakRule
  };

  // list is not owned.
  explicit TdsPropertyAssumptions(VPropertyList& list, QObject* parent = nullptr);

  VProperty* Property(int record) const;

  int RecordCount() const override;
  QVariant GetValue(int record, int column) const override;
  // The "Apply" box in three states.
  QVariant data(const QModelIndex& index, int role) const override;

 protected:
  int AppendItem() override;
  void InsertItem(int record) override;
  void DeleteItem(int record) override;
  void WriteValue(int record, int column, const QVariant& value) override;

 private:
  VPropertyList& list_;
};

}  // namespace brantor
