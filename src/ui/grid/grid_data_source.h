#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QString>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/identity/object_list.h"
#include "ui/grid/rebuildable_model.h"

namespace brantor {

// How a cell shows and edits its value.
enum class TColumnKind {
  Text,
  Check,
  Money,
  Float,
  Percent,
  Date,
  Reference,    // a model object chosen by name
  Integer,      // a whole number within the column's limits
  Enumeration,  // a stored number chosen by caption
  ImageCombo,   // as Enumeration, each choice with its picture
  Suggested     // a text typed, or picked from the texts the source suggests for the cell
};

// One value an enumeration or image-combo cell offers.
struct TEnumChoice {
  int Value = 0;
  QString Caption{};
  QIcon Image{};
};
using TEnumChoices = std::vector<TEnumChoice>;

struct TGridColumn {
  QString Caption{};
  TColumnKind Kind = TColumnKind::Text;
  bool Editable = true;
  // A number pattern for Money, Float and Percent cells.
  std::string Format{};
  // The footer shows the column's sum over the records.
  bool Summed = false;
  // A Float column of amounts: what it takes, and the warning refusing the rest, are a money
  // field's.
  bool Amounts = false;
  // Stays the same whatever the caption says: saved column layouts find the column by it.
  std::string Name{};
  // A click on the column's heading sorts the rows by it.
  bool Sortable = true;
  // The limits of a number cell, within those of its kind (whole numbers those of an int): a
  // number beyond them is refused.
  double Minimum = -std::numeric_limits<double>::infinity();
  double Maximum = std::numeric_limits<double>::infinity();
  // What an Enumeration or ImageCombo cell offers, unless the source offers per record.
  TEnumChoices Choices{};
  bool BoldCaption = false;
};

// The one contract of every grid over a model list: the grid owns no data and asks the source
// for the record count and each value, and hands every edit back. Columns are numbered in the
// order declared, whatever order the user moves them into. Records are numbered as in the list;
// the grid shows them in that order until it is sorted, when RecordAt and RowOf translate.
// Values are those of grid_values.h; a null value clears the field. While its list is rebuilt
// the grid shows no rows and no totals.
class TGridDataSource : public TRebuildable<QAbstractTableModel> {
  Q_OBJECT

 public:
  explicit TGridDataSource(std::vector<TGridColumn> columns, QObject* parent = nullptr);

  // The six operations. Append, insert and delete tell the grid which rows came or went, so it
  // keeps its current cell and open editor; set value tells it which row changed.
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
  // The declared number of the column named name, or -1.
  int ColumnNamed(const std::string& name) const;

  // How the cell of record and column edits: by default as its column declares. A source whose
  // records differ (an amount here, a rate there) answers per record.
  virtual TColumnKind KindOf(int record, int column) const { return Column(column).Kind; }
  virtual bool IsEditable(int record, int column) const { return Column(column).Editable; }
  // How the cell at index edits: the new-item row as its columns declare.
  TColumnKind CellKind(const QModelIndex& index) const;
  // The objects a reference cell offers, named.
  virtual TNamedObjects Choices(int record, int column) const { return {}; }
  // The values an enumeration or image-combo cell offers.
  virtual TEnumChoices EnumChoices(int record, int column) const { return Column(column).Choices; }
  // The texts a suggested-text cell offers in its drop-down.
  virtual std::vector<std::string> Suggestions(int record, int column) const { return {}; }
  // The text a cell shows; by default the value formatted as its kind says.
  virtual QString DisplayText(int record, int column, const QVariant& value) const;
  // The sum of a summed column over the records: money summed exactly as money, other numbers
  // as floating point.
  QVariant ColumnSum(int column) const;
  // The sum of a summed column as the column shows its cells (a currency, a pattern), asked of
  // DisplayText with no record. A sum beyond what money holds is no figure: it says so.
  QString TotalText(int column) const;

  // The records the grid may read now: none while the list is rebuilt.
  int ShownCount() const { return Rebuilding() ? 0 : RecordCount(); }

  // The record a row of the grid shows, and the row showing a record; rows from the record
  // count on (the new-item row) stand for themselves.
  int RecordAt(int row) const;
  int RowOf(int record) const;
  // Shows the records ordered by column's values, equal values in list order: numbers by value,
  // texts ignoring case with the numbers within them in number order. The list itself keeps its
  // order. Every later reading of the grid keeps that order; new records come last.
  // Column -1 shows the list's order again.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  // The row after the records through which a new item is typed in; its first edit appends.
  void SetNewItemRow(bool shown, const QString& prompt);
  bool NewItemRowShown() const { return newItemRow_; }
  // Shown by the grid across the whole new-item row, not in any one cell.
  const QString& NewItemPrompt() const { return newItemPrompt_; }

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
  // The rebuilt list is sorted as the list before it was.
  void Rebuilt() override { SortRows(); }
  // Data beyond the records is empty.
  bool IsRecord(int record) const { return record >= 0 && record < RecordCount(); }

 private:
  // The row typed into becomes the new record; a fresh new-item row is added below it.
  int AppendFromNewItemRow();
  void Changed();
  void SortRows();

  std::vector<TGridColumn> columns_;
  // The record each row shows while sorted; empty in list order.
  std::vector<int> rows_;
  int sortColumn_ = -1;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
  bool newItemRow_ = false;
  QString newItemPrompt_;
};

// The caption of value among choices; an unknown stored value shows as the number itself, so it
// is neither hidden nor lost.
QString EnumCaption(const TEnumChoices& choices, int value);

}  // namespace brantor
