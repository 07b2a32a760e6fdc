#include "dialogs/dcf/grid/dcf_grid_model.h"

#include <QColor>
#include <QFont>

#include "engine/dcf/dcf.h"

namespace brantor {

namespace {

// The engine keeps a colour with red in the low byte, then green, then blue.
QColor RowColor(std::uint32_t color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

}  // namespace

TDCFGridModel::TDCFGridModel(const VDCF& dcf, QObject* parent)
    : TRebuildable<QAbstractTableModel>(parent), dcf_(dcf) {
  ReadSize();
}

void TDCFGridModel::ReadSize() {
  const bool shown = dcf_.GetColCount() > 0 && dcf_.Grid.GetRowCount() > 1;
  rows_ = shown ? dcf_.Grid.GetRowCount() - 1 : 0;
  columns_ = shown ? dcf_.GetColCount() : 0;
}

int TDCFGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || Rebuilding() ? 0 : rows_;
}

// The columns stay while the rows are rebuilt, and with them the widths the user gave them; with
// no rows no cell is read, and the header reads nothing until the sheet is back.
int TDCFGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

// A view may ask after the sheet changed and before it learned so; the engine's grid is the
// judge of what is there.
bool TDCFGridModel::Holds(int row, int column) const {
  return !Rebuilding() && row >= 0 && row < dcf_.Grid.GetRowCount() && column >= 0 &&
         column < columns_ && column < dcf_.GetColCount();
}

QVariant TDCFGridModel::data(const QModelIndex& index, int role) const {
  const int col = index.column();
  const int row = index.row() + 1;
  if (!index.isValid() || !Holds(row, col)) return {};
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(dcf_.Grid.GetText(col, row));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue((dcf_.Grid.IsNumeric(col, row) ? Qt::AlignRight : Qt::AlignLeft) |
                                 Qt::AlignVCenter);
    case Qt::ForegroundRole:
      if (dcf_.Grid.IsNegative(col, row)) return QColor(Qt::red);
      return {};
    case Qt::BackgroundRole: {
      const std::uint32_t color = dcf_.Grid.GetRow(row).Color;
      if (color != 0) return RowColor(color);
      return {};
    }
    default:
      return {};
  }
}

QVariant TDCFGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || !Holds(0, section)) return {};
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(dcf_.Grid.GetText(section, 0));
    case Qt::FontRole: {
      QFont font;
      font.setBold(true);
      return font;
    }
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignCenter);
    default:
      return {};
  }
}

}  // namespace brantor
