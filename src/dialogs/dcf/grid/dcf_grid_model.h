#pragma once

#include <QAbstractTableModel>

namespace brantor {

class VDCF;

// A DCF sheet's grid as a table, read live from the engine: the grid's row 0 is the header, its
// row r (r >= 1) model row r - 1, and column c cell c of each row (cells 0 and 1 the captions).
// Numbers are right-aligned, negative ones red, and a row with a colour of its own shows it.
class TDCFGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The DCF is not owned and outlives the model.
  explicit TDCFGridModel(const VDCF& dcf, QObject* parent = nullptr);

  // Reads the grid again after a build or a change of the level of detail. A DCF without columns
  // or with nothing under its header shows as empty.
  void Refresh();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const VDCF& dcf_;
  int rows_ = 0;
  int columns_ = 0;
};

}  // namespace brantor
