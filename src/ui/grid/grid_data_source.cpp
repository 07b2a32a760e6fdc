#include "ui/grid/grid_data_source.h"

#include <string_view>

#include "core/runtime/number_format.h"
#include "core/runtime/text_conversions.h"
#include "ui/grid/grid_values.h"

namespace brantor {

TGridDataSource::TGridDataSource(std::vector<TGridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {}

int TGridDataSource::Append() {
  beginResetModel();
  const int record = AppendItem();
  endResetModel();
  Changed();
  return record;
}

int TGridDataSource::Insert(int record) {
  beginResetModel();
  InsertItem(record);
  endResetModel();
  Changed();
  return record;
}

void TGridDataSource::Delete(int record) {
  beginResetModel();
  DeleteItem(record);
  endResetModel();
  Changed();
}

void TGridDataSource::SetValue(int record, int column, const QVariant& value) {
  WriteValue(record, column, value);
  Changed();
  emit dataChanged(index(record, 0), index(record, ColumnCount() - 1));
}

void TGridDataSource::DataChanged() {
  beginResetModel();
  endResetModel();
}

void TGridDataSource::Changed() {
  Modified = true;
  if (OnChange) OnChange(*this);
}

QString TGridDataSource::DisplayText(int record, int column, const QVariant& value) const {
  const TGridColumn& declared = Column(column);
  switch (declared.Kind) {
    case TColumnKind::Check:
      return {};
    case TColumnKind::Money:
    case TColumnKind::Float:
    case TColumnKind::Percent:
      if (!value.isValid()) return {};
      return QString::fromStdString(FormatFloat(declared.Format, VariantToFloat(value)));
    case TColumnKind::Date:
      return QString::fromStdString(DateToDMYText(VariantToDate(value)));
    case TColumnKind::Reference: {
      const VObject* object = VariantToObject(value);
      for (const auto& [name, choice] : Choices(column))
        if (choice == object) return QString::fromStdString(name);
      return {};
    }
    case TColumnKind::Text:
      break;
  }
  return value.toString();
}

double TGridDataSource::ColumnSum(int column) const {
  double sum = 0;
  for (int record = 0; record < RecordCount(); ++record)
    sum += VariantToFloat(GetValue(record, column));
  return sum;
}

void TGridDataSource::SetNewItemRow(bool shown, const QString& prompt) {
  if (shown == newItemRow_ && prompt == newItemPrompt_) return;
  beginResetModel();
  newItemRow_ = shown;
  newItemPrompt_ = prompt;
  endResetModel();
}

int TGridDataSource::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return RecordCount() + (newItemRow_ ? 1 : 0);
}

int TGridDataSource::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount();
}

QVariant TGridDataSource::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int record = index.row();
  const int column = index.column();
  if (!IsRecord(record)) {
    if (newItemRow_ && record == RecordCount() && column == 0 && role == Qt::DisplayRole)
      return newItemPrompt_;
    return {};
  }
  const bool check = Column(column).Kind == TColumnKind::Check;
  switch (role) {
    case Qt::DisplayRole:
      return check ? QVariant() : QVariant(DisplayText(record, column, GetValue(record, column)));
    case Qt::EditRole:
      return GetValue(record, column);
    case Qt::CheckStateRole:
      if (!check) return {};
      return VariantToBoolean(GetValue(record, column)) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
      if (Column(column).Kind == TColumnKind::Text || Column(column).Kind == TColumnKind::Reference)
        return {};
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

bool TGridDataSource::setData(const QModelIndex& index, const QVariant& value, int role) {
  const Qt::ItemFlag needed =
      role == Qt::CheckStateRole ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
  if (!index.isValid() || !(flags(index) & needed)) return false;
  int record = index.row();
  if (!IsRecord(record)) {
    if (!newItemRow_ || record != RecordCount()) return false;
    record = Append();
  }
  if (role == Qt::CheckStateRole) {
    SetValue(record, index.column(), value.toInt() == Qt::Checked);
    return true;
  }
  if (role != Qt::EditRole) return false;
  SetValue(record, index.column(), value);
  return true;
}

Qt::ItemFlags TGridDataSource::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const TGridColumn& declared = Column(index.column());
  if (!declared.Editable) return flags;
  if (declared.Kind == TColumnKind::Check) return flags | Qt::ItemIsUserCheckable;
  return flags | Qt::ItemIsEditable;
}

QVariant TGridDataSource::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section < RecordCount() ? QVariant() : QVariant("*");
  return section < ColumnCount() ? QVariant(Column(section).Caption) : QVariant();
}

}  // namespace brantor
