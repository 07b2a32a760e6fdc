#pragma once

#include <QAbstractTableModel>

#include "ui/grid/rebuildable_model.h"

namespace brantor {

class VDCF;

// A DCF sheet's grid as a table, read live from the engine: the grid's row 0 is the header, its
// row r (r >= 1) model row r - 1, and column c cell c of each row (cells 0 and 1 the captions).
// Numbers are right-aligned, negative ones red, and a row with a colour of its own shows it.
// Work that rebuilds the sheet or re-selects its rows runs in a TRebuildScope on the model, which
// shows no rows and reads no cell meanwhile, and the rows of the new grid after.
class TDCFGridModel : public TRebuildable<QAbstractTableModel> {
  Q_OBJECT

 public:
  // The DCF is not owned and outlives the model.
  explicit TDCFGridModel(const VDCF& dcf, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  // Empty for a cell the grid no longer has.
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 protected:
  void Rebuilt() override { ReadSize(); }

 private:
  // A DCF without columns or with nothing under its header shows as empty.
  void ReadSize();
  bool Holds(int row, int column) const;

  const VDCF& dcf_;
  int rows_ = 0;
  int columns_ = 0;
};

}  // namespace brantor
