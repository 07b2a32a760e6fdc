/*
 * Turns a list of records into a Qt table model that a grid reads, edits and sorts; derived
 * classes supply the list itself through RecordCount, GetValue and the item operations. Cell
 * access goes from row to record through rows_, the sorted order, which is empty when rows and
 * records coincide. Append, Insert, Delete and SetValue tell the views what changed, keep rows_ in
 * step and report through Changed. An edit from a view enters at setData, which may first append a
 * record from the new-item row. While the list is rebuilt, rowCount, data and flags give nothing,
 * and DataChanged leaves the sorting to Rebuilt.
 */
#include "ui/grid/grid_data_source.h"

#include <QCollator>
#include <QFont>
#include <QLocale>
#include <algorithm>
#include <numeric>

#include "core/runtime/money.h"
#include "core/runtime/money_range.h"
#include "core/runtime/number_format.h"
#include "core/runtime/text_conversions.h"
#include "ui/grid/grid_values.h"

namespace brantor {

namespace {

// In place of a total no amount can hold: a figure there would be wrong, or cut to "#####".
const char* const kTotalTooLarge = "Too large";

// Decides both the right alignment in data and the sort by value in SortRows. Dates count as
// numbers: as day-first text 2 March would sort before 10 January. Check is not among them, so
// SortRows names it itself.
bool IsNumeric(TColumnKind kind) {
  switch (kind) {
    case TColumnKind::Money:
    case TColumnKind::Float:
    case TColumnKind::Percent:
    case TColumnKind::Date:
    case TColumnKind::Integer:
      return true;
    default:
      return false;
  }
}

}  // namespace

QString EnumCaption(const TEnumChoices& choices, int value) {
  const auto found =
      std::find_if(choices.begin(), choices.end(),
                   [value](const TEnumChoice& choice) { return choice.Value == value; });
  return found != choices.end() ? found->Caption : QString::number(value);
}

TGridDataSource::TGridDataSource(std::vector<TGridColumn> columns, QObject* parent)
    : TRebuildable(parent), columns_(std::move(columns)) {}

int TGridDataSource::Append() {
  const int row = RecordCount();
  beginInsertRows({}, row, row);
  const int record = AppendItem();
  if (!rows_.empty()) rows_.push_back(record);
  endInsertRows();
  Changed();
  return record;
}

int TGridDataSource::AppendFromNewItemRow() {
  const int row = RecordCount();
  // The insertion is announced below the typed row, so that row's index and open editor stay with
  // the new record while a fresh new-item row appears under it.
  beginInsertRows({}, row + 1, row + 1);
  const int record = AppendItem();
  if (!rows_.empty()) rows_.push_back(record);
  endInsertRows();
  // The row keeps its index but turns from new-item row into record, so its cells and its header
  // mark are announced separately.
  emit dataChanged(index(row, 0), index(row, ColumnCount() - 1));
  emit headerDataChanged(Qt::Vertical, row, row + 1);
  Changed();
  return record;
}

int TGridDataSource::Insert(int record) {
  // For a record equal to the count nothing in rows_ matches, so RowOf gives the end and the
  // insert appends.
  const int row = RowOf(record);
  beginInsertRows({}, row, row);
  InsertItem(record);
  if (!rows_.empty()) {
    // Later records move up by one number before the new one takes its row: rows_ of 2, 0, 1 with
    // an insert at 1 becomes 3, 0, 2 and then 3, 0, 1, 2.
    for (int& shown : rows_)
      if (shown >= record) ++shown;
    rows_.insert(rows_.begin() + row, record);
  }
  endInsertRows();
  Changed();
  return record;
}

void TGridDataSource::Delete(int record) {
  const int row = RowOf(record);
  beginRemoveRows({}, row, row);
  DeleteItem(record);
  if (!rows_.empty()) {
    // The reverse of Insert: deleting record 1 from 2, 0, 1 leaves 2, 0, which becomes 1, 0.
    rows_.erase(rows_.begin() + row);
    for (int& shown : rows_)
      if (shown > record) --shown;
  }
  endRemoveRows();
  Changed();
}

// Does not sort again, so an edited record keeps its row even when the value is in the sorted
// column. The whole row is announced because computed columns may depend on the value.
void TGridDataSource::SetValue(int record, int column, const QVariant& value) {
  WriteValue(record, column, value);
  Changed();
  const int row = RowOf(record);
  emit dataChanged(index(row, 0), index(row, ColumnCount() - 1));
}

void TGridDataSource::DataChanged() {
  beginResetModel();
  // A list being rebuilt is read once it is whole.
  if (!Rebuilding()) SortRows();
  endResetModel();
}

int TGridDataSource::RecordAt(int row) const {
  return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[row] : row;
}

int TGridDataSource::RowOf(int record) const {
  const auto found = std::find(rows_.begin(), rows_.end(), record);
  return found == rows_.end() ? record : static_cast<int>(found - rows_.begin());
}

void TGridDataSource::sort(int column, Qt::SortOrder order) {
  // Column -1 puts the rows back in list order.
  if (column < -1 || column >= ColumnCount() || (column >= 0 && !Column(column).Sortable)) return;
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // The current cell and the selection follow their records.
  const QModelIndexList before = persistentIndexList();
  // Noted before SortRows refills rows_, as RecordAt answers from it.
  std::vector<int> records;
  for (const QModelIndex& shown : before) records.push_back(RecordAt(shown.row()));
  sortColumn_ = column;
  sortOrder_ = order;
  SortRows();
  QModelIndexList after;
  for (std::size_t i = 0; i < records.size(); ++i)
    after.push_back(index(RowOf(records[i]), before[static_cast<int>(i)].column()));
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TGridDataSource::SortRows() {
  rows_.clear();
  if (sortColumn_ < 0) return;
  const int count = RecordCount();
  // Each record's key is read once: numbers by value, the rest by the text shown.
  std::vector<double> numbers(count);
  std::vector<QString> texts(count);
  // A numeric cell leaves its text empty and a text cell its number 0, so one comparison serves
  // both, even where KindOf differs by record.
  for (int record = 0; record < count; ++record) {
    const QVariant value = GetValue(record, sortColumn_);
    const TColumnKind kind = KindOf(record, sortColumn_);
    if (IsNumeric(kind) || kind == TColumnKind::Check)
      numbers[record] = VariantToFloat(value);
    else
      texts[record] = DisplayText(record, sortColumn_, value);
  }
  // Texts as a valuer reads them: "Property 5" before "Property 49", whatever the case. The
  // locale is named, as the C locale's collation knows no number order.
  QCollator collator(QLocale(QLocale::English, QLocale::UnitedKingdom));
  collator.setNumericMode(true);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  const auto less = [&](int a, int b) {
    if (numbers[a] != numbers[b]) return numbers[a] < numbers[b];
    return collator.compare(texts[a], texts[b]) < 0;
  };
  rows_.resize(count);
  std::iota(rows_.begin(), rows_.end(), 0);
  // Descending swaps the arguments instead of reversing the result, so equal values stay in list
  // order: values 5, 7, 5 give records 1, 0, 2.
  if (sortOrder_ == Qt::AscendingOrder)
    std::stable_sort(rows_.begin(), rows_.end(), less);
  else
    std::stable_sort(rows_.begin(), rows_.end(), [&](int a, int b) { return less(b, a); });
}

void TGridDataSource::Changed() {
  // Set before the callback, so that OnChange already sees it.
  Modified = true;
  if (OnChange) OnChange(*this);
}

int TGridDataSource::ColumnNamed(const std::string& name) const {
  for (int column = 0; column < ColumnCount(); ++column)
    if (columns_[column].Name == name) return column;
  return -1;
}

QString TGridDataSource::DisplayText(int record, int column, const QVariant& value) const {
  const TGridColumn& declared = Column(column);
  switch (KindOf(record, column)) {
    case TColumnKind::Check:
      return {};
    case TColumnKind::Money:
    case TColumnKind::Float:
    case TColumnKind::Percent:
      if (!value.isValid()) return {};
      return QString::fromStdString(FormatFloat(declared.Format, VariantToFloat(value)));
    case TColumnKind::Integer:
      return value.isValid() ? QString::number(value.toInt()) : QString();
    case TColumnKind::Date:
      return QString::fromStdString(DateToDMYText(VariantToDate(value)));
    case TColumnKind::Reference: {
      const VObject* object = VariantToObject(value);
      for (const auto& [name, choice] : Choices(record, column))
        if (choice == object) return QString::fromStdString(name);
      return {};
    }
    case TColumnKind::Enumeration:
    case TColumnKind::ImageCombo:
      if (!value.isValid()) return {};
      return EnumCaption(EnumChoices(record, column), value.toInt());
    case TColumnKind::Text:
    case TColumnKind::Suggested:
      break;
  }
  return value.toString();
}

QVariant TGridDataSource::ColumnSum(int column) const {
  // Goes by the declared kind, as one sum covers records whose KindOf may differ. While the list
  // is rebuilt ShownCount is 0 and no value is read.
  if (Column(column).Kind == TColumnKind::Money) {
    Money sum;
    for (int record = 0; record < ShownCount(); ++record)
      sum += VariantToMoney(GetValue(record, column));
    return QVariant::fromValue(sum);
  }
  double sum = 0;
  for (int record = 0; record < ShownCount(); ++record)
    sum += VariantToFloat(GetValue(record, column));
  return sum;
}

QString TGridDataSource::TotalText(int column) const {
  QVariant sum;
  try {
    sum = ColumnSum(column);
  } catch (const EVMoneyRangeError&) {
    return kTotalTooLarge;
  }
  // Floating-point sums raise no money error, so their size is tested here.
  if (!MoneyHolds(VariantToFloat(sum))) return kTotalTooLarge;
  // Record -1 stands for the total, so overrides of KindOf and DisplayText must accept it.
  return DisplayText(-1, column, sum);
}

void TGridDataSource::SetNewItemRow(bool shown, const QString& prompt) {
  const int row = RecordCount();
  if (shown == newItemRow_) {
    // A prompt given while the row stays hidden is not stored.
    if (!shown || prompt == newItemPrompt_) return;
    newItemPrompt_ = prompt;
    emit dataChanged(index(row, 0), index(row, ColumnCount() - 1));
    return;
  }
  if (shown)
    beginInsertRows({}, row, row);
  else
    beginRemoveRows({}, row, row);
  // Switched between begin and end, so rowCount matches what the views are told at each step.
  newItemRow_ = shown;
  newItemPrompt_ = prompt;
  if (shown)
    endInsertRows();
  else
    endRemoveRows();
}

int TGridDataSource::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || Rebuilding()) return 0;
  return RecordCount() + (newItemRow_ ? 1 : 0);
}

int TGridDataSource::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount();
}

QVariant TGridDataSource::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || Rebuilding()) return {};
  const int record = RecordAt(index.row());
  const int column = index.column();
  if (!IsRecord(record)) {
    // The new-item row answers only with its tip; views get no value from it.
    if (newItemRow_ && record == RecordCount() && role == Qt::ToolTipRole) return newItemPrompt_;
    return {};
  }
  const TColumnKind kind = KindOf(record, column);
  const bool check = kind == TColumnKind::Check;
  switch (role) {
    case Qt::DisplayRole:
      return check ? QVariant() : QVariant(DisplayText(record, column, GetValue(record, column)));
    case Qt::DecorationRole: {
      if (kind != TColumnKind::ImageCombo) return {};
      const QVariant value = GetValue(record, column);
      for (const TEnumChoice& choice : EnumChoices(record, column))
        if (value.isValid() && choice.Value == value.toInt()) return choice.Image;
      return {};
    }
    case Qt::EditRole:
      return GetValue(record, column);
    case Qt::CheckStateRole:
      if (!check) return {};
      return VariantToBoolean(GetValue(record, column)) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
      if (!IsNumeric(kind)) return {};
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

bool TGridDataSource::setData(const QModelIndex& index, const QVariant& value, int role) {
  const Qt::ItemFlag needed =
      role == Qt::CheckStateRole ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
  // The tests of flag and role come before the append, so an edit they refuse leaves no empty item
  // behind.
  if (!index.isValid() || !(flags(index) & needed)) return false;
  if (role != Qt::CheckStateRole && role != Qt::EditRole) return false;
  int record = RecordAt(index.row());
  if (!IsRecord(record)) {
    if (!newItemRow_ || record != RecordCount()) return false;
    // The append and the SetValue that follows each call Changed, so one edit here reports twice
    // through OnChange.
    record = AppendFromNewItemRow();
  }
  if (role == Qt::CheckStateRole)
    SetValue(record, index.column(), value.toInt() == Qt::Checked);
  else
    SetValue(record, index.column(), value);
  return true;
}

TColumnKind TGridDataSource::CellKind(const QModelIndex& index) const {
  const int record = RecordAt(index.row());
  return IsRecord(record) ? KindOf(record, index.column()) : Column(index.column()).Kind;
}

Qt::ItemFlags TGridDataSource::flags(const QModelIndex& index) const {
  if (!index.isValid() || Rebuilding()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const int record = RecordAt(index.row());
  const int column = index.column();
  // The new-item row edits as the column declares; a record as the source says.
  const bool editable = IsRecord(record) ? IsEditable(record, column) : Column(column).Editable;
  if (!editable) return flags;
  // Check cells are ticked in place and get no ItemIsEditable, so setData refuses them under
  // EditRole.
  if (CellKind(index) == TColumnKind::Check) return flags | Qt::ItemIsUserCheckable;
  return flags | Qt::ItemIsEditable;
}

QVariant TGridDataSource::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::FontRole && orientation == Qt::Horizontal && section < ColumnCount() &&
      Column(section).BoldCaption) {
    QFont bold;
    bold.setBold(true);
    return bold;
  }
  if (role != Qt::DisplayRole) return {};
  // Records have a blank row heading; the star marks the new-item row after them.
  if (orientation == Qt::Vertical) return section < ShownCount() ? QVariant() : QVariant("*");
  return section < ColumnCount() ? QVariant(Column(section).Caption) : QVariant();
}

}  // namespace brantor
