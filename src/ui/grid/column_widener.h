#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <functional>

class QAbstractItemModel;
class QModelIndex;
class QTableView;

namespace brantor {

// Keeps a table's figures readable: a column the user has not sized widens when the cells that
// changed, or the rows that come into sight by scrolling or as the view grows, no longer fit it,
// and never narrows by itself; a width the user set stays. Only the changed or shown cells are
// measured, never the whole list.
class TColumnWidener : public QObject {
  Q_OBJECT

 public:
  // Watches view's header, its vertical scrolling and its size; the widener is a child of view.
  explicit TColumnWidener(QTableView& view);

  // Widens on every change model reports.
  void Watch(const QAbstractItemModel& model);
  // Set by the user rather than through SetWidth.
  bool SizedByUser(int column) const { return sizedByUser_.contains(column); }
  // The program's width for column, whoever sized it before.
  void SetWidth(int column, int width);
  // The width the cell at index needs to show its text whole.
  int CellWidth(const QModelIndex& index) const;
  // The room around a cell's text.
  int Margin() const;
  // Widens each column from first to last that the user has not sized and that is shown, to the
  // cells of the rows from firstRow to lastRow.
  void Widen(int firstRow, int lastRow, int firstColumn, int lastColumn);
  // Widens every column to the rows in sight.
  void WidenToShownRows();
  // The columns the program sizes share out the view's width equally, as a dialog's grid fills
  // its dialog, save that none is narrower than its cells need; off, each is as wide as they
  // need. Columns sized by the user or of a fixed mode keep their width.
  void SetFillsView(bool on);
  // Shares the width out again, as the view's size changed; nothing unless the columns fill it.
  void FillView();

  // A width a column needs whatever its cells, as for its total below; none by default.
  std::function<int(int column)> LeastWidth;
  // The width a column grows to at most; no limit by default.
  std::function<int(int column)> MostWidth;

 private:
  void ColumnResized(int column, int newWidth);
  bool SharesWidth(int column) const;
  // The width column needs: as wide as it is, unless it shares out the view.
  int Fitted(int column) const;
  bool WholeInSight(const QModelIndex& index) const;

  QTableView& view_;
  QSet<int> sizedByUser_;
  bool sizing_ = false;
  bool fills_ = false;
  // What the sharing columns need, as measured.
  QHash<int, int> needs_;
};

}  // namespace brantor
