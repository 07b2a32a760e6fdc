#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "core/identity/object_list.h"

namespace brantor {

// How a column shows and edits its values.
enum class TColumnKind { Text, Check, Money, Float, Percent, Date, Reference };

struct TGridColumn {
  QString Caption{};
  TColumnKind Kind = TColumnKind::Text;
  bool Editable = true;
  // A number pattern for Money, Float and Percent cells.
  std::string Format{};
  // The footer shows the column's sum over the records.
  bool Summed = false;
};

// The one contract of every grid over a model list: the grid owns no data and asks the source
// for the record count and each value, and hands every edit back. Columns are numbered in the
// order declared, whatever order the user moves them into. Values are those of grid_values.h;
// a null value clears the field.
class TGridDataSource : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TGridDataSource(std::vector<TGridColumn> columns, QObject* parent = nullptr);

  // The six operations. Append, insert and delete reset the grid; set value does not.
  int Append();
  int Insert(int record);
  void Delete(int record);
  virtual int RecordCount() const = 0;
  virtual QVariant GetValue(int record, int column) const = 0;
  void SetValue(int record, int column, const QVariant& value);

  // Makes the grid read the count and every value again, after binding or an edit elsewhere.
  void DataChanged();

  const TGridColumn& Column(int column) const { return columns_[column]; }
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  // The text a cell shows; by default the value formatted as its column's kind says.
  virtual QString DisplayText(int record, int column, const QVariant& value) const;
  // The objects a reference column offers, named.
  virtual TNamedObjects Choices(int column) const { return {}; }
  // The sum of a summed column over the records.
  double ColumnSum(int column) const;

  // The row after the records through which a new item is typed in; its first edit appends.
  void SetNewItemRow(bool shown, const QString& prompt);
  bool NewItemRowShown() const { return newItemRow_; }

  // Set by every append, insert, delete and set value; never cleared here.
  bool Modified = false;
  std::function<void(TGridDataSource&)> OnChange;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 protected:
  // The list's own operations: a new item with its kind's defaults at the end or at record, and
  // the item at record freed.
  virtual int AppendItem() = 0;
  virtual void InsertItem(int record) = 0;
  virtual void DeleteItem(int record) = 0;
  // Writes a value; computed columns ignore it.
  virtual void WriteValue(int record, int column, const QVariant& value) = 0;
  // Data beyond the records is empty.
  bool IsRecord(int record) const { return record >= 0 && record < RecordCount(); }

 private:
  void Changed();

  std::vector<TGridColumn> columns_;
  bool newItemRow_ = false;
  QString newItemPrompt_;
};

}  // namespace brantor
