/*
 * Builds a grid view and an item model from a table of texts. The view owns the model, and the
 * caller's parent owns the view, so nothing has to be deleted by hand.
 */
#include "dialogs/dcf/drilldown/text_grid.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <algorithm>

#include "dialogs/dcf/grid/copyable_table_view.h"

namespace brantor {

TCopyableTableView* NewTextGrid(const TTextTable& table, QWidget* parent) {
  auto* grid = new TCopyableTableView(parent);
  auto* model = new QStandardItemModel(static_cast<int>(table.Rows.size()),
                                       static_cast<int>(table.Headers.size()), grid);
  for (std::size_t c = 0; c < table.Headers.size(); ++c)
    model->setHorizontalHeaderItem(static_cast<int>(c),
                                   new QStandardItem(QString::fromStdString(table.Headers[c])));
  for (std::size_t r = 0; r < table.Rows.size(); ++r) {
    const std::vector<std::string>& line = table.Rows[r];
    // A line shorter than the captions leaves its last cells without an item; texts beyond the
    // captions are dropped.
    for (std::size_t c = 0; c < line.size() && c < table.Headers.size(); ++c) {
      auto* item = new QStandardItem(QString::fromStdString(line[c]));
      // NumberColumns holds zero-based indexes, so 1 right-aligns the second column.
      if (std::ranges::find(table.NumberColumns, static_cast<int>(c)) != table.NumberColumns.end())
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      model->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  grid->setObjectName("Grid");
  grid->setModel(model);
  grid->verticalHeader()->hide();
  // Fitting needs the model's texts, so it comes after setModel.
  grid->resizeColumnsToContents();
  grid->horizontalHeader()->setStretchLastSection(true);
  return grid;
}

}  // namespace brantor
