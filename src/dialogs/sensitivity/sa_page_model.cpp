/*
 * Presents a computed page as table cells, shifted by one so that row 0 and column 0 carry the
 * titles. It keeps a bare pointer, so the page must live as long as it is shown and be exchanged
 * through SetPage.
 */
#include "dialogs/sensitivity/sa_page_model.h"

#include <QColor>
#include <QFont>
#include <algorithm>

#include "engine/sensitivity/sa_page.h"

namespace brantor {

namespace {

// Leaves '\n' as the only line break, the character SARowHeight counts.
QString CellText(const std::string& text) {
  return QString::fromStdString(text).remove('\r');
}

}  // namespace

void TSAPageModel::SetPage(const TSAPage* page) {
  beginResetModel();
  page_ = page;
  endResetModel();
}

int TSAPageModel::rowCount(const QModelIndex& parent) const {
  return page_ == nullptr || parent.isValid() ? 0 : page_->RowCount + 1;
}

int TSAPageModel::columnCount(const QModelIndex& parent) const {
  return page_ == nullptr || parent.isValid() ? 0 : page_->ColCount + 1;
}

QVariant TSAPageModel::data(const QModelIndex& index, int role) const {
  if (page_ == nullptr || !index.isValid()) return {};
  const int row = index.row();
  const int column = index.column();
  const bool fixed = row == 0 || column == 0;
  switch (role) {
    case Qt::DisplayRole:
      if (row == 0 && column == 0) return {};
      if (row == 0) return CellText(page_->GetColTitle(column - 1));
      if (column == 0) return CellText(page_->GetRowTitle(row - 1));
      // GetCell takes the column first: table row 2, column 3 reads GetCell(2, 1).
      return CellText(page_->GetCell(column - 1, row - 1));
    case Qt::TextAlignmentRole:
      return static_cast<int>(Qt::AlignCenter);
    case Qt::FontRole:
      if (fixed) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    case Qt::BackgroundRole:
      return fixed ? QVariant(QColor(0xE8, 0xE8, 0xE8)) : QVariant();
    default:
      return {};
  }
}

int SARowHeight(const TSAPage& page) {
  // Without this test GetCell(0, 0) would be asked for a cell the page does not have. Otherwise,
  // two breaks mean three lines and a height of 60, while one break stays at 40.
  if (page.RowCount == 0 || page.ColCount == 0) return 40;
  const std::string& first = page.GetCell(0, 0);
  const int lines = 1 + static_cast<int>(std::count(first.begin(), first.end(), '\n'));
  return lines <= 2 ? 40 : 20 * lines;
}

}  // namespace brantor
