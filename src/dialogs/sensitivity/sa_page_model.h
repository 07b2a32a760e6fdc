#pragma once

#include <QAbstractTableModel>

namespace brantor {

class TSAPage;

// A sensitivity page as a grid: the column titles across the first row, the row titles down the
// first column, each cell's results one a line, all centred.
class TSAPageModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Shows page (not owned; null: nothing).
  void SetPage(const TSAPage* page);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  const TSAPage* page_ = nullptr;
};

// The height of the page's data rows in pixels: 40 for cells of up to two lines, else 20 a line,
// judged by the first cell.
int SARowHeight(const TSAPage& page);

}  // namespace brantor
