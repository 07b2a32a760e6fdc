#pragma once

#include <vector>

#include "ui/grid/grid_data_source.h"

namespace brantor {

class TSACategory;

// The items of the category being edited, one row each: its name, its value and whether it is
// adjusted. A category without items shows one empty row. The flags are kept here until stored
// back into the category.
class TdsSAVariables : public TGridDataSource {
  Q_OBJECT

 public:
  enum { kName, kValue, kAdjust };

  explicit TdsSAVariables(QObject* parent = nullptr);

  // Shows category's items and flags (an item beyond the flags counts as adjusted).
  void Load(const TSACategory& category);
  // One flag per item in the category, as ticked here.
  void Store(TSACategory& category) const;
  // Ticks or unticks every item.
  void SetAll(bool adjusted);

  int RecordCount() const override;
  QVariant GetValue(int record, int column) const override;
  TColumnKind KindOf(int record, int column) const override;
  bool IsEditable(int record, int column) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 protected:
  // The items are the category's: none are added or taken away here.
  int AppendItem() override { return -1; }
  void InsertItem(int) override {}
  void DeleteItem(int) override {}
  void WriteValue(int record, int column, const QVariant& value) override;

 private:
  bool HasItems() const { return !names_.empty(); }

  QString categoryName_;
  std::vector<QString> names_;
  std::vector<QString> values_;
  std::vector<bool> adjusted_;
};

}  // namespace brantor
